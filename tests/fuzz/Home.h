#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vkvr::fuzz {

/// The folder of one fuzzing process, laid out as a host's: StaticData/, Dwellcore/ (the recovery engine's
/// configuration and a program in its place) and work/, which is the working directory. Each process has its
/// own, because the library writes its log and outputs in the working directory. Removed at exit.
class Home {
public:
    /// Made on first use, with `engine` (a program of the build folder) as the recovery engine.
    static Home& Get(std::string_view engine = "home/Dwellcore/Dwellgrid/Model/engine/DwellcoreEngine.exe");

    /// A path relative to the folder.
    std::filesystem::path operator/(std::string_view relative) const { return folder_ / relative; }

    /// A file, by its path from the working directory, as the home had it when this was first asked.
    static const std::string& Original(std::string_view path);

private:
    explicit Home(std::string_view engine);

    std::filesystem::path folder_;
};

/// Empty for a missing file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view text);

/// A file of the source tree.
std::string ReadSource(std::string_view relative);

/// Replaces every `v="..."` of the element `key` with `value`.
std::string WithSetting(std::string text, std::string_view key, std::string_view value);

/// The deal with a few trials on two threads, as the harnesses run a sound deal.
std::string SmallDeal(std::string deal);

} // namespace vkvr::fuzz
