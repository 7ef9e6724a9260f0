/*
 * Plants a deal, an output and a summary in files, makes one library call on them and aborts when
 * what is left behind breaks a rule. Run drives this: Invoke picks the export and reduces each
 * kind of call to one answer, then the files are read back and compared with the planted texts,
 * and the Check functions search new content for numbers that are not finite. Fault ends the
 * process at the first broken rule, so a returned Outcome means that none was found. Tally keeps
 * running totals for the process, apart from the checks.
 */
#include "Outcome.h"

#include "Home.h"
#include "VireoKVR.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <regex>

namespace vkvr::fuzz {

namespace {

// Comparing out.xml with this text is how a replaced output is told from one left alone.
constexpr std::string_view kEarlierOutput = "an earlier output";
constexpr std::string_view kEarlierSummary = "an earlier summary\r\n";
/// Enough for every statistic to see more than one trial, few enough that no deal makes an input slow.
constexpr int kReportsBeforeCancelling = 40;

// Atomic, so the count holds even if the callback is entered from several threads; Invoke sets it
// back to 0 before each call.
std::atomic<int> reports{0};

bool CancelLater(int /*percent*/)
{
    // The first 39 calls answer true, the 40th and later ones false.
    return ++reports < kReportsBeforeCancelling;
}

[[noreturn]] void Fault(std::string_view rule, std::string_view detail = {})
{
    // A view need not end in a zero, so each length goes along as the int that "%.*s" wants.
    std::fprintf(stderr, "\n==== broken rule: %.*s\n%.*s\n", int(rule.size()), rule.data(),
                 int(detail.size()), detail.data());
    std::abort();
}

/// As a C++ stream writes a value that is not a number or infinite, blanks aside.
bool NotFinite(std::string_view text)
{
    const auto first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    // " -nan " gives first 1 and last 4, hence "-nan", and without its sign "nan".
    text = text.substr(first, last + 1 - first);
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    // The whole text must match: "finance" and "info" hold the words but are no numbers.
    return text == "nan" || text == "inf";
}

/// Attributes and fields of "AOstr" that repeat a name from the deal, which may well be "nan".
bool IsLabel(std::string_view attribute)
{
    // The whole name must match, so "s" and "ss" are labels but "sss" is not.
    static const std::regex pattern(R"(ss?|Rat|Largst\w+By(Notional|Oblg))");
    return std::regex_match(attribute.begin(), attribute.end(), pattern);
}

bool IsRecordLabel(int field)
{
    return field == 0 || field == 3 || field == 9 || field == 18;
}

/// Calls `check` with each position of "nan" or "inf" in the text.
template <class Check>
void ForEachNonNumber(std::string_view text, Check check)
{
    for (const std::string_view word : {"nan", "inf"})
        for (auto at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
            check(at);
}

/// Only the attributes whose values hold a "nan" or an "inf" are looked at: a walk through every attribute of
/// the histograms took a tenth of a simulation's input. A value holds no '"', so the quote before a word
/// opens its value when an '=' precedes it.
void CheckAttributes(std::string_view output, std::string_view deal)
{
    ForEachNonNumber(output, [&](std::size_t at) {
        // For a word in element text, as in x="1">nan, this finds the quote that closes a value,
        // and no '=' stands before it.
        const auto opening = output.rfind('"', at);
        if (opening == std::string_view::npos || opening == 0 || output[opening - 1] != '=')
            return;
        const auto equals = opening - 1;
        auto nameStart = equals;
        while (nameStart > 0 && (std::isalnum(static_cast<unsigned char>(output[nameStart - 1])) != 0 ||
                                 output[nameStart - 1] == '_'))
            --nameStart;
        // Without a closing quote this is npos, and the value runs to the end of the output.
        const auto valueEnd = output.find('"', opening + 1);
        const std::string_view value = output.substr(opening + 1, valueEnd - opening - 1);
        // The pair keeps name and quotes, such as x="nan", so a bare "nan" elsewhere in the deal
        // does not excuse it.
        const std::string_view pair = output.substr(nameStart, valueEnd + 1 - nameStart);
        if (NotFinite(value) && !IsLabel(output.substr(nameStart, equals - nameStart)) &&
            deal.find(pair) == std::string_view::npos)
            Fault("nan or inf in the output", pair);
    });
}

void CheckRecords(std::string_view output)
{
    constexpr std::string_view opening = "<AOstr>", closing = "</AOstr>";
    for (auto at = output.find(opening); at != std::string_view::npos; at = output.find(opening, at + 1)) {
        const auto start = at + opening.size();
        const std::string_view record = output.substr(start, output.find(closing, start) - start);
        if (record.find("nan") == std::string_view::npos && record.find("inf") == std::string_view::npos)
            continue;
        int field = 0;
        // The bound is inclusive so that an empty field after a last '#' is still visited. "a#b"
        // has fields at 0 and 2, then from becomes 4 and the loop ends.
        for (std::size_t from = 0; from <= record.size(); ++field) {
            const auto to = std::min(record.find('#', from), record.size());
            if (!IsRecordLabel(field) && NotFinite(record.substr(from, to - from)))
                Fault("nan or inf in a record of the output", record);
            from = to + 1;
        }
    }
}

void CheckOutput(std::string_view output, std::string_view deal)
{
    CheckAttributes(output, deal);
    CheckRecords(output);
}

void CheckSummary(std::string_view summary)
{
    if (!summary.starts_with(kEarlierSummary))
        Fault("the summary lost its earlier lines", summary);
    // The "\r\n" between lines yields an empty field, which NotFinite lets pass.
    for (std::size_t from = 0; from < summary.size();) {
        const auto to = std::min(summary.find_first_of(",\r\n", from), summary.size());
        if (NotFinite(summary.substr(from, to - from)))
            Fault("nan or inf in the summary", summary);
        from = to + 1;
    }
}

bool Invoke(const Call& call)
{
    // The exports take the address of a char pointer, so the names need writable buffers that live
    // until the call returns.
    std::string directory, input = "deal", output = "out";
    char *dir = directory.data(), *inputName = input.data(), *outputName = output.data();
    reports = 0;
    switch (call.what) {
    case Export::Simulation: return VKVR_RunSimulation(&dir, &inputName, &outputName, CancelLater);
    // The answer for this export and the two after it comes from out.xml, below the switch.
    case Export::Statistics: VKVR_CalculateStats(&dir, &inputName, &outputName, CancelLater); break;
    case Export::PfSimulation: VKVRPF_RunSimulation(&dir, &inputName, &outputName, CancelLater); break;
    case Export::PfStatistics: VKVRPF_CalculateStats(&dir, &inputName, &outputName, CancelLater); break;
    case Export::Interpolation:
        return VKVR_InterpolateResults(&dir, &inputName, &outputName, call.runFirst, call.warfs.data(),
                                       int(call.warfs.size()), call.warrs.data(), int(call.warrs.size()),
                                       CancelLater);
    }
    // Answer and replaced output are the same thing here, so "success without an output" can only
    // strike the exports that return an answer.
    return ReadFile("out.xml") != kEarlierOutput;
}

} // namespace

Outcome Run(const Call& call, std::string_view deal)
{
    // All three files must be in place before the call, since the checks afterwards compare
    // against them.
    WriteFile("deal.xml", deal);
    WriteFile("out.xml", kEarlierOutput);
    WriteFile("aResult.csv", kEarlierSummary);
    const bool answer = Invoke(call);

    Outcome outcome{.output = ReadFile("out.xml")};
    const bool replaced = outcome.output != kEarlierOutput;
    const std::string summary = ReadFile("aResult.csv"), log = ReadFile("VireoKVR_New.log");
    // An interpolation that answers false counts as failed even if its first simulation replaced
    // out.xml.
    outcome.succeeded = answer && replaced;
    if (answer && !replaced)
        Fault("success without an output", log);
    // The multiline flag lets ^ match at the start of each log line, not just the first.
    static const std::regex error("^LM_(ERROR|CRITICAL)", std::regex::multiline);
    if (!outcome.succeeded && !std::regex_search(log, error))
        Fault("failure without an error in the log", log);
    // The simulation before a failed interpolation has written its files by right.
    if (!outcome.succeeded && !call.runFirst && (replaced || summary != kEarlierSummary))
        Fault("a failed call changed an earlier output", log);
    // A failed call with runFirst can get here too, and its output must be just as finite.
    if (replaced)
        CheckOutput(outcome.output, deal);
    CheckSummary(summary);
    // A failed call counts as parsed only through these log texts, so rewording them in the
    // library would lower the count.
    outcome.parsed = outcome.succeeded || log.find("TIMECHECK Delete Output Data") != std::string::npos ||
                     log.find("Cannot interpolate") != std::string::npos;
    return outcome;
}

void Tally(std::string_view harness, const Outcome& outcome)
{
    static long inputs = 0, parsed = 0, succeeded = 0;
    ++inputs;
    parsed += outcome.parsed ? 1 : 0;
    succeeded += outcome.succeeded ? 1 : 0;
    const char* folder = std::getenv("VKVR_FUZZ_TALLY");
    if (folder == nullptr)
        return;
    const auto path = std::filesystem::path(folder) / (std::string(harness) + "-" + std::to_string(getpid()));
    // Each call writes the totals so far: after five inputs, three parsed and two succeeded, the
    // text is "5 3 2".
    WriteFile(path,
              std::to_string(inputs) + " " + std::to_string(parsed) + " " + std::to_string(succeeded) + "\n");
}

} // namespace vkvr::fuzz
