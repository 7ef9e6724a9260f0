#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vireo {

/// The library reads "../StaticData", logs into the working directory and lets the recovery engine write into
/// its own folder. So each run works in a temporary stand-in for the home, made of links into the real one,
/// which stays untouched: it may be read-only, and other runs may be using it.
class RunFolder {
public:
    /// Changes the working directory for as long as the object lives.
    RunFolder(const std::filesystem::path& home, const std::filesystem::path& deal);

    /// What to call the deal when the directory prefix is empty; the summary shows it.
    const std::string& dealName() const { return dealName_; }

    std::string log() const;

    /// What this run added to the summary. The library creates that file last, so there is none after a
    /// failed run.
    std::optional<std::string> summary() const;

    /// Replaces the folder's log and appends to its summary. Returns the path of the log.
    std::filesystem::path deliverTo(const std::filesystem::path& folder) const;

private:
    struct TemporaryFolder {
        TemporaryFolder();
        ~TemporaryFolder();
        TemporaryFolder(const TemporaryFolder&) = delete;
        TemporaryFolder& operator=(const TemporaryFolder&) = delete;

        std::filesystem::path previousDirectory = std::filesystem::current_path();
        std::filesystem::path path;
    };

    TemporaryFolder root_;
    std::filesystem::path work_;
    std::string dealName_;
};

} // namespace vireo
