/*
 * Sets up the folder in which the benchmark runs and makes its "work" subfolder the process's
 * current directory. Relative file names used afterwards therefore land there, so a Workspace must
 * exist before the first run.
 */
#include "Workspace.h"

#include <cstdlib>

namespace bench {
namespace {

namespace fs = std::filesystem;

fs::path CreateTemporaryFolder()
{
    std::string pattern = (fs::temp_directory_path() / "vireo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    return pattern;
}

} // namespace

Workspace::Workspace(const fs::path& folderToKeep)
    : isTemporary_(folderToKeep.empty()),
      root_(fs::absolute(isTemporary_ ? CreateTemporaryFolder() : folderToKeep))
{
    fs::create_directories(root_ / "work");
    // A kept folder may have the link from an earlier use, and creating it again would throw.
    if (!fs::exists(root_ / "StaticData"))
        fs::create_directory_symlink(BENCH_STATIC_DATA, root_ / "StaticData");
    fs::current_path(root_ / "work");
}

Workspace::~Workspace()
{
    std::error_code ignored;
    // Removes the link to the reference data, not the data it points to. The error code keeps the
    // destructor from throwing.
    if (isTemporary_)
        fs::remove_all(root_, ignored);
}

} // namespace bench
