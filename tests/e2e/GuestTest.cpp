/*
 * Treats the library as a guest in a host process and checks what it leaves alone: the exported
 * names, the host's ACE log, its locale and its error stream. The tests set up some state of the
 * host, call an export and compare that state afterwards. Two more cover the log itself, whose
 * level comes from an environment variable and whose absence must not stop a run.
 */
#include "support/ExportTest.h"
#include "support/Shell.h"
#include "utils/Text.h"

#include <ace/Log_Msg.h>

#include <clocale>

namespace vkvr::test {
namespace {

using namespace testing;

/// The library in someone else's process.
class GuestTest : public ExportTest {
protected:
    // The C locale and the environment belong to the whole process, so they are reset here for the
    // tests that follow.
    ~GuestTest() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
        unsetenv("VKVR_LOGGING");
    }

    const std::string deal = QuickExample("corporate");
};

TEST_F(GuestTest, TheFunctionsOfTheHeaderAreExportedAndNothingElse)
{
    const ShellResult symbols =
        RunShell("nm --dynamic --defined-only --format=just-symbols " + Quoted(Library::BuiltFile()));
    ASSERT_EQ(symbols.status, 0) << symbols.output;
    EXPECT_THAT(Split(symbols.output, '\n'),
                UnorderedElementsAre("VKVR_RunSimulation", "VKVR_CalculateStats", "VKVRPF_RunSimulation",
                                     "VKVRPF_CalculateStats", "VKVR_InterpolateResults"));
}

TEST_F(GuestTest, LoadingCallingAndUnloadingTwiceExitsCleanlyAndQuietly)
{
    WriteText(inputFile, deal);
    const auto loadCallUnload = [this] {
        const Library loaded(Library::BuiltFile());
        return VKVR_EXPORT_OF(loaded, VKVR_RunSimulation)(arguments.dir(), arguments.inputName(),
                                                          arguments.outputName(), nullptr);
    };
    // The library is unloaded as the lambda returns, so the second call loads it anew. All this
    // happens in a child process, whose exit code must be 0 and whose error stream must stay
    // empty.
    EXPECT_EXIT(std::exit(loadCallUnload() && loadCallUnload() ? 0 : 1), ExitedWithCode(0), Eq(""));
}

TEST_F(GuestTest, TheHostKeepsItsOwnLog)
{
    ACE_Log_Msg& hostLog = *ACE_LOG_MSG;
    const unsigned long flags = hostLog.flags();
    // Setting a mask returns the one before it. The check below uses this to read the mask after
    // the run and restore the original in one call.
    const unsigned long mask = hostLog.priority_mask(LM_NOTICE, ACE_Log_Msg::PROCESS);
    std::ostringstream hostStream;
    hostLog.msg_ostream(&hostStream);

    EXPECT_TRUE(simulate(deal));
    EXPECT_EQ(hostLog.flags(), flags);
    EXPECT_EQ(hostLog.priority_mask(mask, ACE_Log_Msg::PROCESS), static_cast<unsigned long>(LM_NOTICE));
    EXPECT_EQ(hostLog.msg_ostream(), &hostStream);
    EXPECT_EQ(hostStream.str(), "");
    // The stream is local to this test, so the log must let go of it before it is destroyed.
    hostLog.msg_ostream(nullptr);
}

TEST_F(GuestTest, AHostWithADecimalCommaGetsTheSameOutputAndKeepsItsLocale)
{
    // The outputs are compared byte for byte, so the deal goes in without its time stamp.
    const std::string unstamped = Without(deal, "TimeStamp");
    ASSERT_TRUE(simulate(unstamped));
    const std::string expected = ReadText(outputFile);

    const ShellResult made = RunShell("localedef -i de_DE -f ISO-8859-1 ./comma");
    setenv("LOCPATH", std::filesystem::current_path().c_str(), 1);
    // Finds the locale just built through LOCPATH. If that fails, the output of localedef is the
    // explanation.
    ASSERT_NE(std::setlocale(LC_ALL, "comma"), nullptr) << made.output;
    // The C++ streams take their separators from this facet, not from the C locale, so both are
    // given a decimal comma. The std::locale below takes ownership of it.
    struct German : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale::global(std::locale(std::locale::classic(), new German));
    ASSERT_TRUE(simulate(unstamped)) << log();
    EXPECT_EQ(ReadText(outputFile), expected);
    EXPECT_THAT(log(), ContainsRegex("TIMECHECK Write XML file : [0-9]+\\.000000"));
    // Still a comma after the run: the host's C locale is in force again.
    EXPECT_EQ(std::to_string(0.5), "0,500000");
}

TEST_F(GuestTest, TheEnvironmentChoosesWhatTheFreshLogOfEachCallHolds)
{
    const auto logWith = [this](const char* choice) {
        setenv("VKVR_LOGGING", choice, 1);
        EXPECT_TRUE(calculateStats(deal));
        return log();
    };
    EXPECT_THAT(logWith("ENABLE_DEBUG"), HasSubstr("LM_DEBUG"));
    EXPECT_THAT(logWith("ENABLE_TRACE"), HasSubstr("LM_DEBUG"));
    EXPECT_THAT(logWith("enable_debug"), AllOf(HasSubstr("LM_INFO"), Not(HasSubstr("LM_DEBUG"))));
    // The calls before have all logged something, so an empty text also shows that each call
    // starts its log afresh.
    EXPECT_EQ(logWith("DISABLE_ALL"), "");
}

TEST_F(GuestTest, ALogThatCannotBeOpenedDoesNotStopTheRun)
{
    std::filesystem::create_directory("VireoKVR_New.log");
    EXPECT_TRUE(simulate(deal));
}

} // namespace
} // namespace vkvr::test
