/*
 * Gives each fuzzing process a temporary folder of its own and offers the file helpers that the
 * harnesses share. Home::Get builds the folder on its first call and ends by moving the process
 * into work/, so relative paths mean something else from then on. LLVMFuzzerInitialize therefore
 * rewrites the command line's paths beforehand, while they still resolve against the starting
 * folder. Unless it is to be kept, an exit handler removes the folder.
 */
#include "Home.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vkvr::fuzz {

namespace fs = std::filesystem;

namespace {

fs::path MakeFolder()
{
    std::string pattern = (fs::temp_directory_path() / "vireo-fuzzer-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

// An exit handler takes no arguments, so the path waits here for RemoveFolder. The constructor of
// Home calls this before it registers the handler; statics and handlers are undone in reverse
// order, so the path still exists when the handler runs.
fs::path& FolderToRemove()
{
    static fs::path folder;
    return folder;
}

void RemoveFolder()
{
    // An exception that left an exit handler would end the process, so errors are dropped. The
    // process leaves the folder before removing it.
    std::error_code ignored;
    fs::current_path(fs::temp_directory_path(), ignored);
    fs::remove_all(FolderToRemove(), ignored);
}

} // namespace

Home& Home::Get(std::string_view engine)
{
    // Only the first call builds the home; the `engine` of a later call has no effect.
    static Home home(engine);
    return home;
}

Home::Home(std::string_view engine) : folder_(MakeFolder())
{
    // VKVR_FUZZ_KEEP keeps the folder, and with it the log of the last call, for a look at a finding.
    FolderToRemove() = folder_;
    if (std::getenv("VKVR_FUZZ_KEEP") == nullptr)
        std::atexit(RemoveFolder);
    const fs::path build(VKVR_BINARY_DIR);
    fs::copy(fs::path(VKVR_SOURCE_DIR) / "StaticData", folder_ / "StaticData", fs::copy_options::recursive);
    // Also creates the parents that the copy of xml/ needs, since fs::copy makes only the last
    // folder of its target.
    fs::create_directories(folder_ / "Dwellcore/Dwellgrid/Model/engine");
    fs::copy(build / "home/Dwellcore/Dwellgrid/xml", folder_ / "Dwellcore/Dwellgrid/xml",
             fs::copy_options::recursive);
    fs::copy_file(build / engine, folder_ / "Dwellcore/Dwellgrid/Model/engine/DwellcoreEngine.exe");
    fs::create_directory(folder_ / "work");
    // Comes last, so that the copies above still run in the starting folder.
    fs::current_path(folder_ / "work");
}

const std::string& Home::Original(std::string_view path)
{
    // References into a map stay valid as it grows, so callers may keep the returned text. A file
    // that was missing when first asked for stays empty here.
    static std::map<std::string, std::string, std::less<>> originals;
    auto found = originals.find(path);
    if (found == originals.end())
        found = originals.emplace(path, ReadFile(path)).first;
    return found->second;
}

std::string ReadFile(const fs::path& path)
{
    std::ostringstream text;
    // If the file did not open, nothing is extracted and the text stays empty.
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view text)
{
    // The stream is a temporary, closed at the end of the statement, so the file is complete when
    // the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

std::string ReadSource(std::string_view relative)
{
    return ReadFile(fs::path(VKVR_SOURCE_DIR) / relative);
}

std::string WithSetting(std::string text, std::string_view key, std::string_view value)
{
    const std::string opening = "<" + std::string(key) + " v=\"";
    // The search goes on from `at + 1` because the replaced element still starts with `opening`;
    // from `at` it would find the same one forever. For "NumTrials" and "60", v="1000" becomes
    // v="60".
    for (auto at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
        const auto start = at + opening.size();
        text.replace(start, text.find('"', start) - start, value);
    }
    return text;
}

std::string SmallDeal(std::string deal)
{
    return WithSetting(WithSetting(std::move(deal), "NumTrials", "60"), "NumThreads", "2");
}

} // namespace vkvr::fuzz

// Every process moves into a home of its own, so the corpus folders, files and artifact paths that libFuzzer
// reads and writes are made absolute before it parses them; by default, findings go to the starting folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Static because libFuzzer uses the arguments after this function has returned.
    static std::vector<std::string> words;
    static std::vector<char*> pointers;
    const std::string_view pathFlags[] = {
        "-artifact_prefix=", "-exact_artifact_path=", "-dict=", "-merge_control_file=", "-features_dir="};
    const auto absolute = [](std::string_view path) { return std::filesystem::absolute(path).string(); };
    words.assign(*argv, *argv + *argc);
    if (std::ranges::none_of(words,
                             [](std::string_view word) { return word.starts_with("-artifact_prefix="); }))
        words.push_back("-artifact_prefix=./");
    for (std::size_t at = 1; at < words.size(); ++at) {
        std::string& word = words[at];
        // A word without a dash is a corpus folder or an input file.
        if (!word.starts_with('-')) {
            word = absolute(word);
            continue;
        }
        for (const std::string_view flag : pathFlags)
            if (word.starts_with(flag) && word.size() > flag.size())
                word = std::string(flag) + absolute(word.substr(flag.size())) +
                       (word.ends_with('/') && flag == "-artifact_prefix=" ? "/" : "");
    }
    // Pointers are taken only now that the words are final; a longer word or a growing vector
    // could move the characters.
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    *argv = pointers.data();
    return 0;
}
