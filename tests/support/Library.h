#pragma once

#include <filesystem>

namespace vkvr::test {

/// The shared library, loaded as a host loads it and unloaded with the object.
class Library {
public:
    explicit Library(const std::filesystem::path& file);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    /// The library of this build.
    static std::filesystem::path BuiltFile();

    /// Throws when nothing is exported under the name.
    void* symbol(const char* name) const;

private:
    void* handle_;
};

} // namespace vkvr::test

/// An export with the type that VireoKVR.h gives it: VKVR_EXPORT_OF(library, VKVR_RunSimulation)(...).
#define VKVR_EXPORT_OF(library, name) reinterpret_cast<decltype(&(name))>((library).symbol(#name))
