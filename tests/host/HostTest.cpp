/*
 * Runs the host program the way a user would, through a shell, and checks its exit status, its
 * output and the files that it leaves. The fixture lays out a deal, an output folder and a folder
 * for temporary files, which the tests name by relative paths. Command lines go through `shell`,
 * on which `vireo` and `errorsOf` build, and results are then read back from the XML, the log and
 * the summary. Tests that read a result check the status first where they can, since a failed run
 * may leave nothing to read.
 */
#include "support/DealText.h"
#include "support/ExportTest.h"
#include "support/Shell.h"
#include "utils/Text.h"

namespace vkvr::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// The one line of the text that holds the piece; empty when none or several do.
std::string LineWith(const std::string& text, std::string_view piece)
{
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(piece) != std::string::npos)
            found.push_back(line);
    // Several matches also give the empty string, so a test that expects words in the result
    // proves at the same time that the message was not repeated.
    return found.size() == 1 ? found.front() : "";
}

/// The number of the line on which the piece first stands.
std::string LineNumberOf(std::string_view text, std::string_view piece)
{
    // A piece on the second line has one newline before it, which gives 1 + 1 = 2. When the piece
    // is absent, `find` gives npos and the newlines of the whole text are counted.
    const auto before = text.substr(0, text.find(piece));
    return std::to_string(1 + std::count(before.begin(), before.end(), '\n'));
}

class HostTest : public Test {
protected:
    HostTest()
    {
        fs::remove_all(sandbox.home() / "StaticData");
        // The first test lists the whole working folder, so a file or folder added here has to be
        // added to the names it expects.
        fs::create_directory("out");
        fs::create_directory("tmp");
        WriteText("deals/my deal.xml", QuickExample("corporate"));
    }

    /// A shell script in which "$vireo" is the host.
    static ShellResult shell(std::string_view script)
    {
        // Both variables are exported, not merely set: the host needs TMPDIR in its environment,
        // and the inner shell that `script` starts in the terminal test expands "$vireo" itself.
        // With TMPDIR inside the working folder, tests can see what is left there.
        return RunShell(Concat({"export TMPDIR=tmp vireo=", Quoted(VKVR_BINARY_DIR "/vireo"), "; ", script}));
    }

    static ShellResult vireo(std::string_view arguments) { return shell(Concat({"\"$vireo\" ", arguments})); }

    /// With standard error alone as the output.
    static ShellResult errorsOf(std::string_view arguments)
    {
        // The order of the redirections matters: standard error first takes over the captured
        // stream, then standard output is dropped. The other way round, both would go to
        // /dev/null.
        return shell(Concat({"\"$vireo\" ", arguments, " 2>&1 >/dev/null"}));
    }

    static std::set<std::string> namesIn(const fs::path& folder)
    {
        // Holds paths relative to the folder, at every depth, so two listings can be compared
        // whatever order the file system gives. Only names are compared, not contents.
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.insert(entry.path().lexically_relative(folder).string());
        return names;
    }

    // As a member it is built before the constructor's body, which already relies on it.
    Sandbox sandbox;
};

TEST_F(HostTest, TheLogAndTheSummaryEndUpBesideTheOutputAndNothingElseIsLeft)
{
    // The summary exists beforehand, so the run has to append to it: the earlier line must still
    // come first.
    WriteText("out/aResult.csv", "earlier\n");
    const ShellResult result = vireo("simulate 'deals/my deal.xml' -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(XmlFile("out/result.xml").count("OutRiskMeasures"), 1U);
    EXPECT_THAT(ReadText("out/VireoKVR_New.log"), HasSubstr("<<<<<Finished at"));
    EXPECT_THAT(ReadText("out/aResult.csv"), StartsWith("earlier\n"));
    // The match is exact, so a file left in tmp or written beside the deal would fail it.
    EXPECT_THAT(namesIn("."),
                UnorderedElementsAre("deals", "deals/my deal.xml", "tmp", "out", "out/result.xml",
                                     "out/aResult.csv", "out/VireoKVR_New.log"));
}

TEST_F(HostTest, StatisticsGoBesideTheDealByDefault)
{
    // Without -o the result takes the deal's own name with .out.xml in place of .xml, in the
    // deal's folder.
    const ShellResult result = vireo("stats --pf 'deals/my deal.xml'");
    ASSERT_EQ(result.status, 0) << result.output;
    const XmlFile output("deals/my deal.out.xml");
    EXPECT_EQ(output.count("OutPortfolioProps"), 1U);
    EXPECT_EQ(output.count("OutRiskMeasures"), 0U);
}

TEST_F(HostTest, EveryExportReportsItsFailureEvenWithoutALog)
{
    // The decimal comma makes the value unreadable. Output of an earlier run lies ready as well,
    // so a host that took the presence of a result for success would be caught.
    WriteText("bad.xml", WithValue(Example("corporate"), "ParVal", "0,8"));
    WriteText("bad.out.xml", "from an earlier run");
    WriteText("aResult.csv", "from an earlier run");
    for (const char* command : {"simulate", "simulate --pf", "stats", "stats --pf"}) {
        SCOPED_TRACE(command);
        const ShellResult result = vireo(Concat({command, " bad.xml"}));
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output,
                    AllOf(HasSubstr("'0,8'"), HasSubstr("\nRefused 'bad.xml'"), Not(HasSubstr("LM_"))));

        // With logging disabled there is no log to quote the fault from, so the output has to name
        // the setting that silenced it, and the status must still be 1.
        const ShellResult silent =
            shell(Concat({"VKVR_LOGGING=DISABLE_ALL \"$vireo\" ", command, " bad.xml"}));
        EXPECT_EQ(silent.status, 1);
        EXPECT_THAT(silent.output, HasSubstr("VKVR_LOGGING"));
    }
    // Disabled logging is no failure in itself: a good deal still ends with 0.
    EXPECT_EQ(shell("VKVR_LOGGING=DISABLE_ALL \"$vireo\" stats deals/*.xml").status, 0);
}

TEST_F(HostTest, AnInterpolationTakesItsGridsFromTheCommandLine)
{
    // The deal holds no results to interpolate between, which is a failed run (1) and not a bad
    // command line (2). Below, --run simulates first.
    EXPECT_EQ(vireo("interpolate 'deals/my deal.xml'").status, 1) << "there are no results yet";

    // One grid is given as separate words and the other with a comma, so both ways of writing a
    // list are covered.
    const ShellResult result =
        vireo("interpolate 'deals/my deal.xml' --run --warf 26 31.5 --warr 0.45,0.55 -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    const XmlFile output("out/result.xml");
    EXPECT_THAT(output.numbers("CFI_RDRWARF/IIDItem[r=0]"), ElementsAre(26.0, 31.5));
    EXPECT_THAT(output.numbers("CFI_RRRWARR/IIDItem[r=0]"), ElementsAre(0.45, 0.55));
}

TEST_F(HostTest, ABadCommandLineIsExplained)
{
    // The first row names std::pair so that the type of the list can be deduced; the others are
    // bare braces. The folder `out` exists, so the --home case fails for its content, not for its
    // absence.
    for (const auto& [arguments, cause] : {std::pair{"", "subcommand"},
                                           {"simulate absent.xml", "absent.xml"},
                                           {"stats deals/*.xml -o result.txt", "must end in .xml"},
                                           {"stats deals/*.xml -o absent/result.xml", "no folder"},
                                           {"stats deals/*.xml --home out", "no StaticData"},
                                           {"frobnicate deals/*.xml", "'frobnicate' is not a subcommand"},
                                           {"help frobnicate", "'frobnicate' is not a subcommand"}}) {
        const ShellResult result = vireo(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_THAT(result.output, HasSubstr(cause));
    }
}

TEST_F(HostTest, ASuccessfulRunShowsEachWarningAboutTheDealOnce)
{
    // Two unreadable settings logged twice and one skipped asset make the 2 * 2 + 1 = 5 warnings
    // expected below.
    std::string deal = WithValue(Example("corporate"), "NumTrials", "lots");
    deal = WithValue(WithValue(deal, "NumThreads", "four"), "AType", "equity");
    WriteText("warned.xml", deal);

    const ShellResult result = errorsOf("simulate warned.xml -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    // Each unreadable setting is logged twice, once naming the key; the asset is skipped once.
    EXPECT_THAT(result.output, AllOf(StartsWith("vireo: 5 warnings about the deal:\n"),
                                     EndsWith("\nvireo: the log is out/VireoKVR_New.log\n"),
                                     Not(HasSubstr("STATIC DATA MANAGER")), Not(HasSubstr("LM_"))));
    // `LineWith` needs a single match, so this also checks that just one of the two messages about
    // a setting names its key.
    EXPECT_THAT(LineWith(result.output, "'NumTrials'"), HasSubstr("'lots'"));
    EXPECT_THAT(LineWith(result.output, "'NumThreads'"), HasSubstr("'four'"));
    EXPECT_THAT(LineWith(result.output, "'C01'"), HasSubstr("'equity'"));
}

TEST_F(HostTest, EachFaultThatTheParserFindsIsShownOnceWithItsKeyAssetAndLine)
{
    // B1 stands first without these faults, so naming B2 takes a real lookup. Each fault of B2 has
    // its own line, which keeps their line numbers apart; the repeated VRat shares one line, so
    // either copy gives the same number.
    const std::string deal =
        DealOf(Bond("B1") + Bond("B2", "ParVal=, MatDate=, VRat=",
                                 "\n<ParVal v=\"ten million\"/>\n<MatDat v=\"2030-01-01\"/>"
                                 "\n<VRat v=\"b\"/><VRat v=\"b\"/>\n"));
    WriteText("faulty.xml", deal);

    const ShellResult result = errorsOf("simulate faulty.xml");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.output, Not(HasSubstr("Invalid xml file")));
    // The closing quote in 'MatDat' matters: without it the search would also match 'MatDate', the
    // name that the message has to mention.
    for (const auto& [key, markup, value] : {std::tuple{"'ParVal'", "<ParVal v=\"ten", "'ten million'"},
                                             {"'MatDat'", "<MatDat v", "'MatDate'"},
                                             {"'VRat'", "<VRat v=\"b\"/><VRat", "twice"}}) {
        SCOPED_TRACE(key);
        EXPECT_THAT(LineWith(result.output, key),
                    AllOf(StartsWith(Concat({"line ", LineNumberOf(deal, markup), ": "})),
                          HasSubstr("asset 'B2'"), HasSubstr(value)));
    }
}

TEST_F(HostTest, TheVersionsAreTheHostsAndThatOfTheModelWhichTheLibraryWrites)
{
    // The library writes its model version into a result, so one is made first to compare with
    // what --version prints.
    ASSERT_EQ(vireo("stats deals/*.xml -o out/result.xml").status, 0);
    const ShellResult result = vireo("--version");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output,
                AllOf(ContainsRegex("^vireo [0-9]+\\.[0-9]+\\.[0-9]+\n"),
                      EndsWith("\nmodel " + XmlFile("out/result.xml").text("ModelVersion") + "\n")));
}

TEST_F(HostTest, HelpIsTheSameAskedEitherWayAndListsTheExitStatuses)
{
    const ShellResult help = vireo("--help");
    EXPECT_EQ(help.status, 0);
    // Each status must begin an indented line of its own, followed by words. 130 is the shell's
    // usual 128 + 2 for an end by SIGINT.
    for (const int status : {0, 1, 2, 130})
        EXPECT_THAT(help.output, ContainsRegex(Concat({"\n  ", std::to_string(status), " +[a-z]"})));
    EXPECT_EQ(vireo("help").output, help.output);
    EXPECT_EQ(vireo("help simulate").output, vireo("simulate --help").output);
}

TEST_F(HostTest, RunsAtOnceShareAHomeWithoutWritingToIt)
{
    fs::copy(VKVR_BINARY_DIR "/home", "home", fs::copy_options::recursive);
    WriteText("home/StaticData/CSV/OWN_TABLE.csv", "@NAME_DOUBLE_PAIRS\nkey,1\n");
    WriteText("loans.xml", Without(QuickExample("residential"), "TimeStamp"));
    // Taken after the table is added, so any difference at the end comes from the runs.
    const std::set<std::string> before = namesIn("home");

    // xargs starts four hosts at once and puts 1 to 4 in place of N. It ends with a status other
    // than 0 when any of them fails, so one check covers all four.
    const ShellResult result =
        shell("seq 4 | xargs -P 4 -I N \"$vireo\" simulate loans.xml --home home -o out/N.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* other : {"out/2.xml", "out/3.xml", "out/4.xml"})
        EXPECT_EQ(ReadText(other), ReadText("out/1.xml"));
    // The log has to mention the added table, which shows that the given home was really read.
    EXPECT_THAT(ReadText("out/VireoKVR_New.log"), HasSubstr("OWN_TABLE"));
    EXPECT_EQ(namesIn("home"), before);
}

TEST_F(HostTest, TheRiskMeasuresArePrintedAndTheSummaryNamesTheDeal)
{
    const ShellResult result = vireo("simulate deals/*.xml -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(ReadText("out/aResult.csv"), StartsWith("my deal\nRating,CILevel,"));
    EXPECT_THAT(result.output, AllOf(StartsWith("Rating "), Not(HasSubstr("foreclosed"))));

    // Reads the printed row from its label onwards; `>>` skips the leading newline. If the row is
    // missing, `substr` throws and the test fails.
    std::istringstream row(result.output.substr(result.output.find("\nbbb ")));
    std::string label, confidence;
    double defaultPercent = 0.0;
    row >> label >> confidence >> defaultPercent;
    // An index from 0 into the ratings of the result, so the ninth value. The result holds a
    // fraction and the table a percentage, hence the factor of 100.
    constexpr std::size_t kBbbRow = 8;
    const XmlFile output("out/result.xml");
    EXPECT_NEAR(defaultPercent, 100.0 * output.numbers("OutRiskMeasures/RatScenOut", "RDR").at(kBbbRow),
                1e-9);
}

TEST_F(HostTest, ATerminalShowsAProgressBar)
{
    // `script` runs the command on a pseudo-terminal, because captured output alone is not one.
    const ShellResult result = shell(R"(script -qec '"$vireo" simulate deals/*.xml' /dev/null </dev/null)");
    EXPECT_EQ(result.status, 0);
    // At least one # and one space: a bar caught part of the way, not only a full one.
    EXPECT_THAT(result.output, ContainsRegex("Simulating \\[#+ +\\] +[0-9]+%"));
}

TEST_F(HostTest, CtrlCCancelsTheSimulationAndKeepsPartialResults)
{
    // Far too many trials to finish, so only the signal ends the run. `kill -0` sends nothing and
    // merely asks whether the host is alive, which keeps the waiting loop from hanging if it dies
    // early.
    WriteText("long.xml", WithValue(Example("corporate"), "NumTrials", "100000000"));
    // The host listens for the signal by the time it has made its temporary folder.
    const ShellResult result = shell(R"sh("$vireo" simulate long.xml &
        while kill -0 $! && [ -z "$(ls tmp)" ]; do sleep 0.01; done
        kill -INT $!; wait $!)sh");
    EXPECT_EQ(result.status, 130);
    EXPECT_THAT(result.output, HasSubstr("partial"));
    EXPECT_GT(XmlFile("long.out.xml").count("OutRiskMeasures/RatScenOut"), 0U);
    EXPECT_TRUE(fs::is_empty("tmp"));
}

TEST_F(HostTest, ASecondCtrlCEndsAtOnceWithoutLeavingItsTemporaryFolder)
{
    WriteText("long.xml",
              WithValue(WithValue(Example("corporate"), "NumTrials", "100000000"), "NumThreads", "1"));
    // A single thread hears of the first Ctrl-C only at its next report, a million trials on: the second
    // comes long before that, once the host has said that it heard the first. There is also a report after
    // the first trial, so the first Ctrl-C waits for the line that the debug log gives it. Before that
    // report, the run would stop there, with results. The second is sent until the host has gone: under
    // ThreadSanitizer and a heavy load, a single one has been seen to go unheard.
    const ShellResult result = shell(R"sh(VKVR_LOGGING=ENABLE_DEBUG "$vireo" simulate long.xml 2>errors.txt &
        while kill -0 $! && ! grep -qs "trials complete" tmp/*/.vireo-work/VireoKVR_New.log; do sleep 0.01; done
        kill -INT $!
        while kill -0 $! && ! grep -qs "again" errors.txt; do sleep 0.01; done
        while kill -INT $! 2>/dev/null; do sleep 0.2; done; wait $!)sh");
    // The status is the same as after a single Ctrl-C; the missing result and the absence of
    // "partial" tell the two endings apart.
    EXPECT_EQ(result.status, 130);
    EXPECT_TRUE(fs::is_empty("tmp"));
    EXPECT_FALSE(fs::exists("long.out.xml"));
    EXPECT_THAT(ReadText("errors.txt"), AllOf(HasSubstr("at once"), Not(HasSubstr("partial"))));
}

} // namespace
} // namespace vkvr::test
