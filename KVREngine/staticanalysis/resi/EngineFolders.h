#pragma once

#include <string>
#include <string_view>

namespace vkvr {

/// Where the recovery engine is installed and where it works. Every path is absolute, because the engine runs
/// in another directory than the host.
class EngineFolders {
public:
    /// The path may be relative, and may use backslashes.
    explicit EngineFolders(std::string_view basePath);

    const std::string& resultsPath() const { return resultsPath_; }
    std::string resultsFile(std::string_view name) const;
    std::string configurationFile(std::string_view name) const;
    std::string modelFolder(std::string_view engine) const;

    /// Replaces the results folder by one that holds only the engine's ".sec" files. A symbolic link is
    /// removed, never followed.
    void resetResults() const;

private:
    std::string basePath_;
    std::string resultsPath_;
};

} // namespace vkvr
