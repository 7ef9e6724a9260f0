#include "LogMessages.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <vector>

namespace vireo {
namespace {

using Texts = std::vector<std::string>;

constexpr std::size_t kMostErrorsShown = 20;
constexpr std::size_t kMostNoticesShown = 10;

constexpr std::string_view kError = "LM_ERROR";
constexpr std::string_view kWarning = "LM_WARNING";
constexpr std::string_view kParserMessage = "Invalid xml file";
/// The reference store's own bookkeeping, the same for every deal: it empties itself after each run, and an
/// interpolation asks it to drop its table under a name that the store does not hold.
constexpr std::array<std::string_view, 2> kRoutineWarnings = {
    "[ STATIC DATA MANAGER ] removed static data with name ",
    "[ STATIC DATA MANAGER ] failed to remove static data 'CFM_INTERPOLATION_TABLE"};

/// A line reads "PRIORITY (thread) text", some without the thread; the parser's own messages have neither.
struct LogLine {
    std::string_view priority;
    std::string text;
};

LogLine Parse(std::string_view text)
{
    for (const std::string_view priority : {kError, kWarning}) {
        std::string_view rest = text;
        if (!rest.starts_with(priority) || !rest.substr(priority.size()).starts_with(' '))
            continue;
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', priority.size()), rest.size()));
        if (rest.starts_with('('))
            rest.remove_prefix(std::min(rest.find_first_not_of(") ", rest.find(')')), rest.size()));
        return {.priority = priority, .text = std::string(rest)};
    }
    return {.priority = {}, .text = std::string(text)};
}

std::vector<LogLine> ReadLines(const std::string& log)
{
    std::vector<LogLine> lines;
    std::istringstream stream(log);
    for (std::string text; std::getline(stream, text);)
        lines.push_back(Parse(text));
    return lines;
}

/// As in "line 42: 'ParVal' of asset 'C7' is 'ten million', which is not a number".
bool NamesItsLine(std::string_view text)
{
    constexpr std::string_view kLine = "line ";
    if (!text.starts_with(kLine))
        return false;
    const std::size_t digits = text.find_first_not_of("0123456789", kLine.size());
    return digits != kLine.size() && digits != std::string_view::npos &&
           text.substr(digits).starts_with(": ");
}

Texts FindErrors(const std::string& log)
{
    const std::vector<LogLine> lines = ReadLines(log);
    const bool toldInWords = std::any_of(lines.begin(), lines.end(), [](const LogLine& line) {
        return line.priority == kError && NamesItsLine(line.text);
    });
    Texts errors;
    for (const LogLine& line : lines)
        if (line.priority == kError ||
            (line.priority.empty() && line.text.starts_with(kParserMessage) && !toldInWords))
            errors.push_back(line.text);
    return errors;
}

bool IsRoutine(const LogLine& line)
{
    return std::any_of(kRoutineWarnings.begin(), kRoutineWarnings.end(),
                       [&line](auto routine) { return line.text.starts_with(routine); });
}

/// What a run that went on to its end logged about the deal: errors that did not stop it (an engine that
/// failed for one country, say) and then its warnings.
struct Notices {
    Texts errors;
    Texts warnings;
};

Notices FindNotices(const std::string& log)
{
    Notices notices;
    for (const LogLine& line : ReadLines(log))
        if (line.priority == kError)
            notices.errors.push_back(line.text);
        else if (line.priority == kWarning && !IsRoutine(line))
            notices.warnings.push_back(line.text);
    return notices;
}

std::string Counted(std::size_t count, std::string_view what)
{
    return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s");
}

void PrintFirst(std::ostream& out, const Texts& texts, std::size_t most)
{
    for (std::size_t i = 0; i < std::min(texts.size(), most); ++i)
        out << texts[i] << '\n';
}

} // namespace

void PrintErrors(std::ostream& out, const std::string& log)
{
    const Texts errors = FindErrors(log);
    PrintFirst(out, errors, kMostErrorsShown);
    if (errors.size() > kMostErrorsShown)
        out << "... and " << errors.size() - kMostErrorsShown << " more errors\n";
}

void PrintNotices(std::ostream& out, const std::string& log, const std::string& logShown)
{
    const Notices notices = FindNotices(log);
    const std::string errors = notices.errors.empty() ? "" : Counted(notices.errors.size(), "error");
    const std::string warnings = notices.warnings.empty() ? "" : Counted(notices.warnings.size(), "warning");
    if (errors.empty() && warnings.empty())
        return;
    out << "vireo: " << errors << (errors.empty() || warnings.empty() ? "" : " and ") << warnings
        << " about the deal";
    Texts shown = notices.errors;
    shown.insert(shown.end(), notices.warnings.begin(), notices.warnings.end());
    if (shown.size() > kMostNoticesShown)
        out << ", the first " << kMostNoticesShown;
    out << ":\n";
    PrintFirst(out, shown, kMostNoticesShown);
    out << "vireo: the log is " << logShown << '\n';
}

} // namespace vireo
