/*
 * Provokes failures of the exported simulation: refused deals, damaged or absent reference data,
 * files that cannot be written, a full disk and null arguments. Each test damages one thing, calls
 * the library, and then checks that the call returns false, that the log names the cause and that
 * files from before are intact. Several tests end with a run that must succeed, which shows that a
 * failure leaves nothing behind in the loaded library.
 */
#include "support/ExportTest.h"
#include "support/FileSizeLimit.h"

#include <algorithm>
#include <csignal>

namespace vkvr::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

class FailureTest : public ExportTest {
protected:
    // For tests that need their own directory or file names; it writes no deal, so the caller has
    // to put the input in place.
    bool simulateFiles(FileArguments&& files)
    {
        return VKVR_EXPORT_OF(library, VKVR_RunSimulation)(files.dir(), files.inputName(), files.outputName(),
                                                           nullptr);
    }

    const std::string deal = QuickExample("corporate");
};

TEST_F(FailureTest, ARefusedDealNamesItsCauseAndLeavesAnEarlierOutputUntouched)
{
    // This schema would accept a "Lax" root. The deal below that points to it must be refused all
    // the same, so a document cannot choose its own schema.
    WriteText("lax.xsd",
              R"(<schema xmlns="http://www.w3.org/2001/XMLSchema"><element name="Lax"/></schema>)");
    // Each deal has one defect, and the cause is a part of the message that the log must then
    // hold.
    const struct {
        std::string deal;
        const char* cause;
    } cases[] = {
        {"<KVRInOutData>\n<Para></KVRInOutData>", "Invalid xml file : Fatal"},
        {Replaced(deal, "<ParVal", "<ParValue"), "'ParValue'"},
        {WithValue(deal, "ParVal", "0,8"), "'0,8'"},
        {WithValue(deal, "ParVal", "nan"), "'nan'"},
        {Replaced(deal, "<KVRInOutData>",
                  "<!DOCTYPE KVRInOutData [<!ENTITY e SYSTEM 'lax.xsd'>]><KVRInOutData>"),
         "DOCTYPE"},
        {"<Lax xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:noNamespaceSchemaLocation='work/lax.xsd'/>",
         "'Lax'"},
        {WithValue(deal, "EvalDateCDO", "2025-02-30"), "2025-02-30"},
        {Without(deal, "Ptfl"), "'Ptfl' is missing"},
        {Without(deal, "Para"), "'Para' is missing"},
    };
    // Written once for all cases: if any refused run touched the file, that case and those after
    // it would fail.
    WriteText(outputFile, "earlier");
    for (const auto& [refused, cause] : cases) {
        SCOPED_TRACE(cause);
        EXPECT_FALSE(simulate(refused));
        EXPECT_THAT(log(),
                    AllOf(HasSubstr("<<<<<Started at: "), HasSubstr(cause), HasSubstr("<<<<<Finished at: ")));
        EXPECT_EQ(ReadText(outputFile), "earlier");
        EXPECT_FALSE(fs::exists(summaryFile));
    }
    EXPECT_TRUE(simulate(deal)) << log();
}

/// From 1, as the parser counts.
int LineOf(const std::string& text, std::string_view part)
{
    // The part must occur in the text, since its position bounds the count. With no line break
    // before it the result is 1.
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + text.find(part), '\n'));
}

// Counts without overlap, so "aa" occurs once in "aaa". The part must not be empty, because the
// search advances by its length.
int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(FailureTest, ARefusedDealsLogNamesEachCauseOnceWithItsLineKeyAndAsset)
{
    // Three defects go into one deal, a bad number in C01 and a misspelt and a repeated key in
    // C02, so the log has to go on after the first.
    std::string refused = Replaced(deal, "<ParVal v=\"10000000\"/>", "<ParVal v=\"ten million\"/>");
    refused = Replaced(refused, "<MatDate v=\"2032-01-01\"/>", "<MatDat v=\"2032-01-01\"/>");
    refused = Replaced(refused, "<VRat v=\"b\"/> <Seniority v=\"subordinated\"/>",
                       "<VRat v=\"b\"/> <VRat v=\"b\"/> <Seniority v=\"subordinated\"/>");
    EXPECT_FALSE(simulate(refused));
    // Works out the line from the refused text itself, so the test holds when the example gains or
    // loses lines.
    const auto at = [&](std::string_view part) {
        return "line " + std::to_string(LineOf(refused, part)) + ": ";
    };
    for (const std::string& cause :
         {at("ten million") + "'ParVal' of asset 'C01' is 'ten million', which is not a number",
          at("<MatDat ") + "'MatDat' in asset 'C02' is not a key; the nearest is 'MatDate'",
          at("<VRat v=\"b\"/> <VRat") + "'VRat' of asset 'C02' is given twice"})
        EXPECT_EQ(Occurrences(log(), cause + "\n"), 1) << cause << "\n" << log();
    // Together with the loop above this shows that the three causes are the only ones reported
    // with a line.
    EXPECT_EQ(Occurrences(log(), ") line "), 3) << log();
}

TEST_F(FailureTest, ASimulationThatCannotGiveResultsWritesNothing)
{
    // The run is an argument, so it is over before the log and files are looked at. No earlier run
    // in this test may have succeeded, or its files would still be there; the successful call
    // therefore comes last.
    const auto expectFailure = [this](bool succeeded, const char* cause) {
        SCOPED_TRACE(cause);
        EXPECT_FALSE(succeeded);
        EXPECT_THAT(log(), HasSubstr(cause));
        EXPECT_FALSE(fs::exists(outputFile) || fs::exists(summaryFile));
    };
    // The last count is 2^32 + 100, which would pass as 100 if it were cut to 32 bits.
    for (const char* trials : {"0", "-5", "4294967396"})
        expectFailure(simulate(WithValue(deal, "NumTrials", trials)), "\"NumTrials\" must be");
    // An exception from the host's callback must end as a failed call with its text in the log.
    expectFailure(simulate(deal, [](int) -> bool { throw std::logic_error("no screen"); }), "no screen");

    // Sovereigns are built after the deal has been accepted.
    const fs::path correlations = sandbox.home() / "StaticData/XML/StaticData.xml";
    WriteText(correlations, Replaced(ReadText(correlations), "brazil banking and finance", "brazil banks"));
    expectFailure(simulate(QuickExample("project_finance")), "the sovereign 'brazil'");

    const fs::path confidence = sandbox.home() / "StaticData/CSV/CORPORATE_CONFIDENCE_INTERVALS.csv";
    WriteText(confidence, "@DOUBLE_2D_ARRAY\n0.99,0.9\n");
    expectFailure(simulate(deal), "has 2 values, and 18 are needed");
    fs::remove(confidence);
    expectFailure(simulate(deal), "CORPORATE_CONFIDENCE_INTERVALS is missing");

    // The statistics need neither a valid number of trials nor the file removed above.
    EXPECT_TRUE(calculateStats(WithValue(deal, "NumTrials", "0"))) << log();
}

TEST_F(FailureTest, AMissingDealIsNamed)
{
    WriteText("result.xml", "earlier");
    // The names are given without their extension, and the empty directory stands for the current
    // one.
    EXPECT_FALSE(simulateFiles({"", "absent", "result"}));
    EXPECT_THAT(log(), HasSubstr("'absent.xml': No such file"));
    EXPECT_EQ(ReadText("result.xml"), "earlier");
}

TEST_F(FailureTest, MissingReferenceDataFailsTheRunButNotTheNextOne)
{
    fs::rename(sandbox.home() / "StaticData/CSV", "CSV");
    EXPECT_FALSE(simulate(deal));
    EXPECT_THAT(log(),
                AllOf(HasSubstr("../StaticData/CSV/"), HasSubstr("Failed to load required static data")));
    EXPECT_FALSE(fs::exists(outputFile));

    // With the folder back in place the same library must load the data afresh, so the failure
    // must not be remembered.
    fs::rename("CSV", sandbox.home() / "StaticData/CSV");
    EXPECT_TRUE(simulate(deal)) << log();
}

TEST_F(FailureTest, AFileThatCannotBeWrittenFailsTheRun)
{
    for (const fs::path& blocked : {outputFile, summaryFile}) {
        // A directory in the file's place cannot be opened for writing, whatever rights the user
        // has. It is removed again so that the next round blocks one file only.
        fs::create_directory(blocked);
        EXPECT_FALSE(simulate(deal));
        EXPECT_THAT(log(), HasSubstr(blocked.string() + "': Is a directory"));
        fs::remove(blocked);
    }
}

TEST_F(FailureTest, ADealThatIsItsOwnOutputSurvivesAFullDisk)
{
    WriteText("deals/own.xml", deal);
    {
        const FileSizeLimit limit(1000);
        // Input and output are the same file, so a write that stops at the limit must not have
        // started on the original.
        EXPECT_FALSE(simulateFiles({"deals/", "own", "own"}));
    }
    EXPECT_EQ(ReadText("deals/own.xml"), deal);
    // Counts the entries of the directory: the deal is alone there, with no partly written file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator("deals"), {}), 1);
}

TEST_F(FailureTest, AHostKilledDuringTheWriteLeavesTheEarlierOutput)
{
    WriteText(outputFile, "earlier");
    // Passing the limit raises SIGXFSZ, and the handler turns it into SIGKILL, which cannot be
    // caught, so no cleanup code runs. The output must be larger than 500,000 bytes for this to
    // happen. EXPECT_EXIT runs it in a child process, so the parent can inspect the files.
    const auto dieHalfwayThroughTheOutput = [this] {
        const FileSizeLimit limit(500'000);
        std::signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        simulate(deal);
    };
    EXPECT_EXIT(dieHalfwayThroughTheOutput(), KilledBySignal(SIGKILL), "");
    EXPECT_EQ(ReadText(outputFile), "earlier");
    EXPECT_TRUE(simulate(deal)) << log();
}

TEST_F(FailureTest, ASummaryThatFillsTheDiskIsLeftAsItWas)
{
    const std::string earlier(4'000'000, '\n');
    WriteText(summaryFile, earlier);
    // Leaves 100 bytes of room behind the 4,000,000 already there, too few for the new lines. The
    // size check then shows that no part of them stays.
    const FileSizeLimit limit(earlier.size() + 100);
    EXPECT_FALSE(simulate(deal));
    EXPECT_THAT(log(), HasSubstr("aResult.csv': File too large"));
    EXPECT_EQ(fs::file_size(summaryFile), earlier.size());
}

TEST_F(FailureTest, ANullArgumentFailsTheCall)
{
    WriteText(inputFile, deal);
    char* nullText = nullptr;
    for (std::size_t position = 0; position < 3; ++position) {
        // A null can be the argument itself or the text that it points to. Both are tried in each
        // of the three positions while the other two stay valid.
        for (char** null : {static_cast<char**>(nullptr), &nullText}) {
            std::array given{arguments.dir(), arguments.inputName(), arguments.outputName()};
            given[position] = null;
            EXPECT_FALSE(VKVR_EXPORT_OF(library, VKVR_RunSimulation)(given[0], given[1], given[2], nullptr));
            EXPECT_THAT(log(), HasSubstr("is null"));
        }
    }
}

} // namespace
} // namespace vkvr::test
