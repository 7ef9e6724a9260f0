#include "support/ExportTest.h"
#include "support/Shell.h"
#include "utils/Text.h"

namespace vkvr::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class HostTest : public Test {
protected:
    HostTest()
    {
        fs::remove_all(sandbox.home() / "StaticData");
        fs::create_directory("out");
        fs::create_directory("tmp");
        WriteText("deals/my deal.xml", QuickExample("corporate"));
    }

    /// A shell script in which "$vireo" is the host.
    static ShellResult shell(std::string_view script)
    {
        return RunShell(Concat({"export TMPDIR=tmp vireo=", Quoted(VKVR_BINARY_DIR "/vireo"), "; ", script}));
    }

    static ShellResult vireo(std::string_view arguments) { return shell(Concat({"\"$vireo\" ", arguments})); }

    static std::set<std::string> namesIn(const fs::path& folder)
    {
        std::set<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            names.insert(entry.path().lexically_relative(folder).string());
        return names;
    }

    Sandbox sandbox;
};

TEST_F(HostTest, TheLogAndTheSummaryEndUpBesideTheOutputAndNothingElseIsLeft)
{
    WriteText("out/aResult.csv", "earlier\n");
    const ShellResult result = vireo("simulate 'deals/my deal.xml' -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(XmlFile("out/result.xml").count("OutRiskMeasures"), 1U);
    EXPECT_THAT(ReadText("out/VireoKVR_New.log"), HasSubstr("<<<<<Finished at"));
    EXPECT_THAT(ReadText("out/aResult.csv"), StartsWith("earlier\n"));
    EXPECT_THAT(namesIn("."),
                UnorderedElementsAre("deals", "deals/my deal.xml", "tmp", "out", "out/result.xml",
                                     "out/aResult.csv", "out/VireoKVR_New.log"));
}

TEST_F(HostTest, StatisticsGoBesideTheDealByDefault)
{
    const ShellResult result = vireo("stats --pf 'deals/my deal.xml'");
    ASSERT_EQ(result.status, 0) << result.output;
    const XmlFile output("deals/my deal.out.xml");
    EXPECT_EQ(output.count("OutPortfolioProps"), 1U);
    EXPECT_EQ(output.count("OutRiskMeasures"), 0U);
}

TEST_F(HostTest, EveryExportReportsItsFailureEvenWithoutALog)
{
    WriteText("bad.xml", WithValue(Example("corporate"), "ParVal", "0,8"));
    WriteText("bad.out.xml", "from an earlier run");
    WriteText("aResult.csv", "from an earlier run");
    for (const char* command : {"simulate", "simulate --pf", "stats", "stats --pf"}) {
        SCOPED_TRACE(command);
        const ShellResult result = vireo(Concat({command, " bad.xml"}));
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output,
                    AllOf(HasSubstr("'0,8'"), HasSubstr("\nRefused 'bad.xml'"), Not(HasSubstr("LM_"))));

        const ShellResult silent =
            shell(Concat({"VKVR_LOGGING=DISABLE_ALL \"$vireo\" ", command, " bad.xml"}));
        EXPECT_EQ(silent.status, 1);
        EXPECT_THAT(silent.output, HasSubstr("VKVR_LOGGING"));
    }
    EXPECT_EQ(shell("VKVR_LOGGING=DISABLE_ALL \"$vireo\" stats deals/*.xml").status, 0);
}

TEST_F(HostTest, AnInterpolationTakesItsGridsFromTheCommandLine)
{
    EXPECT_EQ(vireo("interpolate 'deals/my deal.xml'").status, 1) << "there are no results yet";

    const ShellResult result =
        vireo("interpolate 'deals/my deal.xml' --run --warf 26 31.5 --warr 0.45,0.55 -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    const XmlFile output("out/result.xml");
    EXPECT_THAT(output.numbers("CFI_RDRWARF/IIDItem[r=0]"), ElementsAre(26.0, 31.5));
    EXPECT_THAT(output.numbers("CFI_RRRWARR/IIDItem[r=0]"), ElementsAre(0.45, 0.55));
}

TEST_F(HostTest, ABadCommandLineIsExplained)
{
    for (const auto& [arguments, cause] : {std::pair{"", "subcommand"},
                                           {"simulate absent.xml", "absent.xml"},
                                           {"stats deals/*.xml -o result.txt", "must end in .xml"},
                                           {"stats deals/*.xml -o absent/result.xml", "no folder"},
                                           {"stats deals/*.xml --home out", "no StaticData"}}) {
        const ShellResult result = vireo(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_THAT(result.output, HasSubstr(cause));
    }
}

TEST_F(HostTest, RunsAtOnceShareAHomeWithoutWritingToIt)
{
    fs::copy(VKVR_BINARY_DIR "/home", "home", fs::copy_options::recursive);
    WriteText("home/StaticData/CSV/OWN_TABLE.csv", "@NAME_DOUBLE_PAIRS\nkey,1\n");
    WriteText("loans.xml", Without(QuickExample("residential"), "TimeStamp"));
    const std::set<std::string> before = namesIn("home");

    const ShellResult result =
        shell("seq 4 | xargs -P 4 -I N \"$vireo\" simulate loans.xml --home home -o out/N.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    for (const char* other : {"out/2.xml", "out/3.xml", "out/4.xml"})
        EXPECT_EQ(ReadText(other), ReadText("out/1.xml"));
    EXPECT_THAT(ReadText("out/VireoKVR_New.log"), HasSubstr("OWN_TABLE"));
    EXPECT_EQ(namesIn("home"), before);
}

TEST_F(HostTest, TheRiskMeasuresArePrintedAndTheSummaryNamesTheDeal)
{
    const ShellResult result = vireo("simulate deals/*.xml -o out/result.xml");
    ASSERT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(ReadText("out/aResult.csv"), StartsWith("my deal\nRating,CILevel,"));
    EXPECT_THAT(result.output, AllOf(StartsWith("Rating "), Not(HasSubstr("foreclosed"))));

    std::istringstream row(result.output.substr(result.output.find("\nbbb ")));
    std::string label, confidence;
    double defaultPercent = 0.0;
    row >> label >> confidence >> defaultPercent;
    constexpr std::size_t kBbbRow = 8;
    const XmlFile output("out/result.xml");
    EXPECT_NEAR(defaultPercent, 100.0 * output.numbers("OutRiskMeasures/RatScenOut", "RDR").at(kBbbRow),
                1e-9);
}

TEST_F(HostTest, ATerminalShowsAProgressBar)
{
    const ShellResult result = shell(R"(script -qec '"$vireo" simulate deals/*.xml' /dev/null </dev/null)");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.output, ContainsRegex("Simulating \\[#+ +\\] +[0-9]+%"));
}

TEST_F(HostTest, CtrlCCancelsTheSimulationAndKeepsPartialResults)
{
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

} // namespace
} // namespace vkvr::test
