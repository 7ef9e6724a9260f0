/*
 * Wraps a dynamically loaded library, turning failed loads and lookups into exceptions.
 */
#include "support/Library.h"

#include <dlfcn.h>

namespace vkvr::test {

// RTLD_NOW makes unresolved functions fail here instead of at their first call; RTLD_LOCAL keeps
// the symbols from serving libraries loaded later.
Library::Library(const std::filesystem::path& file) : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (handle_ == nullptr)
        throw std::runtime_error(dlerror());
}

Library::~Library()
{
    dlclose(handle_);
}

std::filesystem::path Library::BuiltFile()
{
    return VKVR_BINARY_DIR "/libVireoKVR.so";
}

void* Library::symbol(const char* name) const
{
    void* address = dlsym(handle_, name);
    if (address == nullptr)
        throw std::runtime_error(std::string("the library does not export ") + name);
    return address;
}

} // namespace vkvr::test
