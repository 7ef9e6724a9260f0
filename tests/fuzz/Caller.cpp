// The fuzzer's host: makes one call for each line of its input, and answers "true", "false" or "void".
//
//     EXPORT INPUT OUTPUT CANCEL RUN_FIRST WARF_COUNT WARF... WARR_COUNT WARR...

#include "VireoKVR.h"

#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// These exports share one signature, so one pointer type holds them all. The two that return a
// result are called by name in Call.
const std::map<std::string, decltype(&VKVR_CalculateStats)> kExportsWithoutResult{
    {"VKVR_CalculateStats", VKVR_CalculateStats},
    {"VKVRPF_RunSimulation", VKVRPF_RunSimulation},
    {"VKVRPF_CalculateStats", VKVRPF_CalculateStats}};

/// By strtod, because a stream refuses "nan" and "inf".
std::vector<double> ReadGrid(std::istream& words)
{
    std::size_t count = 0;
    words >> count;
    std::vector<double> grid;
    // The count is tested before a word is read, so a full grid leaves the next grid's count in
    // the stream: "2 1.5 nan 1 0.4" gives two numbers, then one.
    for (std::string word; grid.size() < count && words >> word;)
        grid.push_back(std::strtod(word.c_str(), nullptr));
    return grid;
}

const char* Call(std::istream& words)
{
    // No word of the line fills `directory`, so it is passed as an empty string.
    std::string name, directory, inputName, outputName;
    bool cancel = false, runFirst = false;
    // Words end at white space, so a file name cannot contain any. The flags are read as 0 or 1.
    words >> name >> inputName >> outputName >> cancel >> runFirst;
    const std::vector<double> warfs = ReadGrid(words);
    const std::vector<double> warrs = ReadGrid(words);

    char *dir = directory.data(), *input = inputName.data(), *output = outputName.data();
    const VKVR_ProgressCallback progress = cancel ? +[](int) { return false; } : +[](int) { return true; };
    if (name == "VKVR_RunSimulation")
        return VKVR_RunSimulation(&dir, &input, &output, progress) ? "true" : "false";
    if (name == "VKVR_InterpolateResults")
        return VKVR_InterpolateResults(&dir, &input, &output, runFirst, warfs.data(),
                                       static_cast<int>(warfs.size()), warrs.data(),
                                       static_cast<int>(warrs.size()), progress)
                   ? "true"
                   : "false";
    // An unknown name makes at() throw, which nothing here catches, so the host ends without an
    // answer.
    kExportsWithoutResult.at(name)(&dir, &input, &output, progress);
    return "void";
}

} // namespace

int main()
{
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        const char* answer = Call(words);
        // The line break in front keeps the answer on a line of its own after any other output,
        // and endl flushes it for a caller that waits for each answer.
        std::cout << "\nanswer: " << answer << std::endl;
    }
}
