#pragma once

#include <filesystem>

namespace bench {

/// The working directory of the runs, "work", and beside it the reference data, where the library expects it.
class Workspace {
public:
    /// Given no folder to keep, it makes a temporary one and removes it at the end.
    explicit Workspace(const std::filesystem::path& folderToKeep);
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

private:
    bool isTemporary_;
    std::filesystem::path root_;
};

} // namespace bench
