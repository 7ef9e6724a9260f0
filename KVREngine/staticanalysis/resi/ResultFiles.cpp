/*
 * Reads the engine's result file of each scenario, stores the net proceeds it gives for each known
 * home, and writes the file back with a header line on top. ReadResults drives the work:
 * ReadScenario fills `results` and returns one Answer per home, and WarnOf condenses these answers
 * into at most one log line per kind of fault. The answers run parallel to `items`, so a position
 * in one is a position in the other.
 */
#include "staticanalysis/resi/ResultFiles.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace vkvr {
namespace {

constexpr std::size_t kItemNumberColumn = 0;
constexpr std::size_t kNetProceedsColumn = 1;

/// What one file says of a home.
enum class Answer { NoLine, NoNumber, Number };

// Each code is followed by a comma, the last one too: the codes A and B give "Index,A,B,".
std::string HeaderLine(const StrVector& calculatedFields)
{
    std::string header = Concat({"Index", ","});
    for (const std::string& code : calculatedFields)
        header.append(code).append(",");
    return header + "\n";
}

std::vector<std::string_view> SplitLine(std::string_view line)
{
    // The text is cut at '\n' alone, so a line that ends in "\r\n" still carries its '\r', which
    // would stick to the last cell.
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return Split(line, ',');
}

/// The number is read as C reads one: 010 is 8 and 0x0A is 10.
ResidentialItems::const_iterator FindItem(const ResidentialItems& items, std::string_view numberText)
{
    constexpr int kDetectBase = 0;
    // A cell without a number gives 0, which matches no home because the items count from 1.
    const long long number = std::strtoll(std::string(numberText).c_str(), nullptr, kDetectBase);
    // The binary search relies on the items being in ascending number. It yields the first item
    // not below the number, so equality still has to be checked.
    const auto item = std::ranges::lower_bound(items, number, {}, &ResidentialItem::number);
    return item != items.end() && item->number == number ? item : items.end();
}

/// One answer per home.
std::vector<Answer> ReadScenario(std::string_view text, const std::string& scenario,
                                 const ResidentialItems& items, NameMapStrDouble& results)
{
    std::vector<Answer> answers(items.size(), Answer::NoLine);
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> cells = SplitLine(line);
        // A blank or cut-off line ends here, before the two cells are accessed.
        if (cells.size() <= kNetProceedsColumn)
            continue;
        const auto item = FindItem(items, cells[kItemNumberColumn]);
        if (item == items.end())
            continue;
        const std::optional<double> value = ParseLeadingDouble(cells[kNetProceedsColumn]);
        // A second line for the same home overwrites both its value and its answer. A home without
        // a line gets no entry from this file, while one without a readable number gets an entry
        // of 0.
        results[item->id][scenario] = value.value_or(0.0);
        answers[item - items.begin()] = value ? Answer::Number : Answer::NoNumber;
    }
    return answers;
}

/// One line for a file, however many homes it fails.
void WarnOf(Answer fault, const char* lack, const std::vector<Answer>& answers, const ResidentialItems& items,
            const std::string& path)
{
    const auto first = std::ranges::find(answers, fault);
    if (first != answers.end())
        VKVR_LOG(
            LM_WARNING,
            "%M %I(%t) '%s' has %s for %s item(s), which yield nothing in its scenario; the first is %s\n",
            path.c_str(), lack, IntToString(std::ranges::count(answers, fault)).c_str(),
            items[first - answers.begin()].describe().c_str());
}

} // namespace

void ReadResults(const EngineFolders& folders, const ResultLayout& layout, const ResidentialItems& items,
                 NameMapStrDouble& results)
{
    for (const auto& [scenario, name] : layout.resultFiles) {
        const std::string path = folders.resultsFile(name);
        try {
            const std::string text = ReadFile(path);
            const std::vector<Answer> answers = ReadScenario(text, scenario, items, results);
            WarnOf(Answer::NoLine, "no line", answers, items, path);
            WarnOf(Answer::NoNumber, "no finite number", answers, items, path);
            // The rewrite comes after the parsing, so the header is no part of the text that
            // ReadScenario sees, and the engine's own lines are kept as they were read.
            ReplaceFile(path, HeaderLine(layout.calculatedFields) + text);
        } catch (const std::system_error& failure) {
            // The failure is caught per file, so the other scenarios are still read. If only the
            // rewrite failed, the values already stored stay in `results`.
            VKVR_LOG(LM_ERROR, "%M %I(%t) The recovery engine's result file for scenario %s: %s\n",
                     scenario.c_str(), failure.what());
        }
    }
}

} // namespace vkvr
