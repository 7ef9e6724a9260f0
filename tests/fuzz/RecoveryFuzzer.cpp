// The fuzzer's bytes are files of the recovery engine, under the residential example:
//
//     #file NAME
//     its content
//     #file NAME
//     ...
//
// "Dwellcore_Config.xml" and a NAME ending in "_Model.xml" replace the engine's configuration; any other NAME
// is a result file, which the engine (one that returns at once) puts in the run's folder. A NAME holds
// letters, digits, "_" and "." only.

#include "Home.h"
#include "Outcome.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace {

using namespace vkvr::fuzz;
namespace fs = std::filesystem;

constexpr std::string_view kMarker = "#file ";
const fs::path kConfiguration = "../Dwellcore/Dwellgrid/xml";
const fs::path kStaged = "../Dwellcore/Staged";

bool IsFileName(std::string_view name)
{
    return !name.empty() &&
           name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                  "0123456789_.") == std::string_view::npos &&
           name != "." && name != "..";
}

bool IsConfiguration(std::string_view name)
{
    return name == "Dwellcore_Config.xml" || name.ends_with("_Model.xml");
}

/// Puts back the configuration files that the last input replaced, and empties the staged results.
void Restore(std::set<std::string>& replaced)
{
    for (const std::string& name : replaced)
        WriteFile(kConfiguration / name, Home::Original((kConfiguration / name).string()));
    replaced.clear();
    fs::remove_all(kStaged);
    fs::create_directory(kStaged);
}

void WriteFiles(std::string_view text, std::set<std::string>& replaced)
{
    for (auto at = text.find(kMarker); at != std::string_view::npos;) {
        const auto nameStart = at + kMarker.size();
        const auto nameEnd = std::min(text.find('\n', nameStart), text.size());
        const auto next = text.find(kMarker, nameEnd);
        const std::string name(text.substr(nameStart, nameEnd - nameStart));
        const std::string_view content =
            text.substr(std::min(nameEnd + 1, text.size()),
                        next == std::string_view::npos ? text.npos : next - nameEnd - 1);
        if (IsFileName(name) && IsConfiguration(name)) {
            Home::Original((kConfiguration / name).string());
            replaced.insert(name);
            WriteFile(kConfiguration / name, content);
        } else if (IsFileName(name)) {
            WriteFile(kStaged / name, content);
        }
        at = next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string deal = SmallDeal(ReadSource("examples/residential.xml"));
    static std::set<std::string> replaced;
    Home::Get("tests/fuzz/fuzz_instant_engine");
    Restore(replaced);
    WriteFiles({reinterpret_cast<const char*>(data), size}, replaced);
    Tally("recovery", Run({.what = Export::Statistics}, deal));
    return 0;
}
