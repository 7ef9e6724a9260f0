/*
 * Creates and removes the temporary folder that a test works in, and provides small helpers for
 * reading, writing and editing text files.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vkvr::test {

namespace fs = std::filesystem;

Sandbox::Sandbox()
{
    // mkdtemp overwrites the six X in place, so the name must end in them, and afterwards the
    // string holds the real path.
    std::string pattern = (fs::temp_directory_path() / "vireo tést %20 XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create " + pattern);
    home_ = pattern;
    fs::copy(SourcePath("StaticData"), home_ / "StaticData", fs::copy_options::recursive);
    fs::create_directory(home_ / "work");
    fs::current_path(home_ / "work");
}

// Leaves the folder before deleting it. The error codes keep a failed cleanup from throwing out of
// the destructor.
Sandbox::~Sandbox()
{
    std::error_code ignored;
    fs::current_path(previous_, ignored);
    fs::remove_all(home_, ignored);
}

fs::path SourcePath(std::string_view relative)
{
    return fs::path(VKVR_SOURCE_DIR) / relative;
}

void WriteText(const fs::path& path, std::string_view text)
{
    // Made absolute first, because a bare file name has an empty parent path.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const fs::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::string Replaced(std::string text, std::string_view from, std::string_view to)
{
    const std::size_t position = text.find(from);
    if (position == std::string::npos)
        throw std::invalid_argument("no '" + std::string(from) + "' to replace");
    return text.replace(position, from.size(), to);
}

} // namespace vkvr::test
