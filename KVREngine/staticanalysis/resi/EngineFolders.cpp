#include "staticanalysis/resi/EngineFolders.h"

#include "platform/Files.h"
#include "utils/Text.h"

#include <filesystem>

namespace vkvr {

namespace fs = std::filesystem;

EngineFolders::EngineFolders(std::string_view basePath)
    : basePath_(fs::absolute(NativePath(basePath)).string()),
      resultsPath_(basePath_ + NativePath("\\Results1"))
{}

std::string EngineFolders::resultsFile(std::string_view name) const
{
    return Concat({resultsPath_, "/", name});
}

std::string EngineFolders::configurationFile(std::string_view name) const
{
    return basePath_ + NativePath(Concat({"\\Dwellgrid\\xml\\", name}));
}

std::string EngineFolders::modelFolder(std::string_view engine) const
{
    return basePath_ + NativePath(Concat({"\\Dwellgrid\\Model\\", engine}));
}

void EngineFolders::resetResults() const
{
    fs::remove_all(resultsPath_);
    fs::create_directory(resultsPath_);
    for (const std::string& name : ListDirectory(configurationFile("")))
        if (name.ends_with(".sec"))
            fs::copy_file(configurationFile(name), resultsFile(name));
}

} // namespace vkvr
