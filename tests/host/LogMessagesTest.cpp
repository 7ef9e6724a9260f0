/*
 * Feeds log text to `PrintErrors` and `PrintNotices` and compares what they write for the user.
 * The first gives the errors of a refused deal, the second a counted and shortened list of errors
 * and warnings with the place of the log. Both strip the level and the thread from each line. The
 * sample texts below are combined in different ways to show which lines are replaced, hidden or
 * cut.
 */
#include "LogMessages.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vireo {
namespace {

using namespace testing;

// These lines carry no level, unlike the log's own, and each ends with a line number.
constexpr const char* kParserMessages =
    "Invalid xml file : Error: value 'ten' does not match ... 7 \n"
    "Invalid xml file : Error: no declaration found for element 'MatDat' 8 \n";
constexpr const char* kRefusal = "LM_ERROR (77) Refused 'deal.xml'\n";
// Routine messages: they have the level of a warning but must be neither counted nor shown.
constexpr const char* kRemovals =
    "LM_WARNING (77) [ STATIC DATA MANAGER ] removed static data with name A\n"
    "LM_WARNING (77) [ STATIC DATA MANAGER ] failed to remove static data 'CFM_INTERPOLATION_TABLE', no such entry.\n";

std::string Errors(const std::string& log)
{
    std::ostringstream out;
    PrintErrors(out, log);
    return out.str();
}

std::string Notices(const std::string& log)
{
    std::ostringstream out;
    PrintNotices(out, log, "out/run.log");
    return out.str();
}

TEST(LogMessagesTest, FaultsToldInWordsStandInForTheParsersOwnMessages)
{
    const std::string inWords =
        "LM_ERROR (77) line 7: 'ParVal' of asset 'B2' is 'ten', which is not a number\n";
    EXPECT_EQ(Errors(kParserMessages + inWords + kRefusal),
              "line 7: 'ParVal' of asset 'B2' is 'ten', which is not a number\nRefused 'deal.xml'\n");

    // Neither a warning nor an error without a number and a colon tells a fault in words.
    for (const std::string other :
         {"LM_WARNING (77) line 7: 'ParVal' is odd\n", "LM_ERROR (77) line 7 is odd\n",
          "LM_ERROR (77) line : 'ParVal' is odd\n"}) {
        // Each text misses one mark of a fault told in words: the error level, the colon or the
        // number. The parser's messages must then stay exactly as they were.
        SCOPED_TRACE(other);
        EXPECT_THAT(Errors(kParserMessages + other + kRefusal),
                    AllOf(StartsWith(kParserMessages), EndsWith("Refused 'deal.xml'\n")));
    }
}

TEST(LogMessagesTest, WarningsAreCountedAndTheFirstTenShownWithoutTheRoutineRemovals)
{
    // Eleven numbered warnings and the one about RNG make 12; the information line and the two
    // removals do not count. With ten places, warning 11 and the last one are cut.
    std::string log = std::string("LM_INFO (77) Settings\n") + kRemovals;
    for (int i = 1; i <= 11; ++i)
        log += "LM_WARNING (77) warning " + std::to_string(i) + "\n";
    // A line may come without the thread.
    log += "LM_WARNING [ RNG ] Using first 4 elements\n";

    std::string expected = "vireo: 12 warnings about the deal, the first 10:\n";
    for (int i = 1; i <= 10; ++i)
        expected += "warning " + std::to_string(i) + "\n";
    EXPECT_EQ(Notices(log), expected + "vireo: the log is out/run.log\n");

    // The singular is used for one warning, and its bracketed tag stays: a tag alone does not make
    // a message routine.
    EXPECT_EQ(
        Notices(kRemovals + std::string("LM_WARNING [ RNG ] Using first 4 elements\n")),
        "vireo: 1 warning about the deal:\n[ RNG ] Using first 4 elements\nvireo: the log is out/run.log\n");
    // When only routine messages remain, nothing is printed, not even the place of the log.
    EXPECT_EQ(Notices(kRemovals), "");
}

TEST(LogMessagesTest, ErrorsThatDidNotStopTheRunComeBeforeItsWarnings)
{
    // This warning comes first in the log but must be shown after both errors.
    std::string log = "LM_WARNING (77) No inner CDOs in portfolio\n";
    for (const char* country : {"UKB", "ITE"})
        log += std::string("LM_ERROR (77) The residential recoveries for country ") + country +
               " may be incomplete\n";
    for (int i = 1; i <= 9; ++i)
        log += "LM_WARNING (77) warning " + std::to_string(i) + "\n";

    // The ten places are shared: two errors, the warning about inner CDOs, then warnings 1 to 7.
    // The heading still counts all 1 + 9 = 10 warnings.
    const std::string shown = Notices(log);
    EXPECT_THAT(shown, StartsWith("vireo: 2 errors and 10 warnings about the deal, the first 10:\n"
                                  "The residential recoveries for country UKB may be incomplete\n"
                                  "The residential recoveries for country ITE may be incomplete\n"
                                  "No inner CDOs in portfolio\nwarning 1\n"));
    EXPECT_THAT(shown, EndsWith("warning 7\nvireo: the log is out/run.log\n"));
    EXPECT_EQ(Notices(kRemovals + std::string(kRefusal)),
              "vireo: 1 error about the deal:\nRefused 'deal.xml'\nvireo: the log is out/run.log\n");
}

} // namespace
} // namespace vireo
