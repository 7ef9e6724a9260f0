#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vkvr::test {

/// A temporary folder laid out as the library expects: a copy of StaticData/ beside the working directory
/// "work". Its name holds a blank, a "%" and a non-ASCII letter, so every test shows that these do no harm.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// The folder that holds StaticData/ and work/.
    const std::filesystem::path& home() const { return home_; }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
    std::filesystem::path home_;
};

/// A file or folder of the source tree.
std::filesystem::path SourcePath(std::string_view relative);

/// Creates the folders on the way.
void WriteText(const std::filesystem::path& path, std::string_view text);

/// Empty for a missing file.
std::string ReadText(const std::filesystem::path& path);

/// The text with the first `from` replaced. Throws when there is none, so a test cannot miss its target.
std::string Replaced(std::string text, std::string_view from, std::string_view to);

} // namespace vkvr::test
