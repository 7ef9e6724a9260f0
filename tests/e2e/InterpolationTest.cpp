/*
 * Feeds the interpolation export a small result document and checks the two tables that it adds:
 * default rates by rating factor and recovery rates by recovery rate. Grid values come from the
 * call or, without those, from the document. The fixture writes its own reference table,
 * interpolate writes the document and makes the call, and columns and skipped read back the tables
 * and the log's warnings. The last tests run a simulation first and go through the causes of a
 * refusal.
 */
#include "support/ExportTest.h"
#include "utils/Text.h"

#include <cmath>
#include <sstream>

namespace vkvr::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Grid = std::vector<double>;

/// Two scenarios of a portfolio with a rating factor of 30 and a recovery rate of 0.8.
constexpr const char* kResults = R"(<KVRInOutData>
    <InterpPara><WARFs><Pair v="40"/><Pair v=""/></WARFs><WARRs><Pair v="0.75"/></WARRs></InterpPara>
    <OutRiskMeasures>
        <RatScenOut Rat="AAA" CI="0.9" RDR="0.98" RRR="0.5" RLR="0.49"/>
        <RatScenOut Rat="MEAN" CI="0" RDR="0.01" RRR="0.9" RLR="0.001"/>
        <RatScenOut Rat="DEFAULTS" CI="0" RDR="0" RRR="0" RLR="0"/>
        <Notional v="100"/>
    </OutRiskMeasures>
    <OutCashflowModel><CFI_RDRWARF><IIDItem c="7" r="7" v="7"/></CFI_RDRWARF></OutCashflowModel>
    <OutPortfolioProps><PtflCorp PftlWARnum="30" CLOWARR="80"/></OutPortfolioProps>
</KVRInOutData>)";

class InterpolationTest : public ExportTest {
protected:
    // Replaces the sandbox's table by one for two scenarios: each row holds a recovery rate and
    // then one value per scenario.
    InterpolationTest()
    {
        WriteText(tableFile, "@DBL_VEC_DOUBLE_PAIRS\n0.25,0.1,0.2\n0.75,0.3,0.6\n0.9,0.7,1\n");
    }

    // Takes pointers and counts separately, so that a test can pass a null pointer with a count
    // that does not fit it.
    bool call(bool runFirst, const double* warfs, int warfCount, const double* warrs, int warrCount)
    {
        return VKVR_EXPORT_OF(library, VKVR_InterpolateResults)(arguments.dir(), arguments.inputName(),
                                                                arguments.outputName(), runFirst, warfs,
                                                                warfCount, warrs, warrCount, nullptr);
    }

    // An empty grid is passed with a count of 0, which leaves the choice to the document.
    bool interpolate(std::string_view document, const Grid& warfs = {}, const Grid& warrs = {},
                     bool runFirst = false)
    {
        WriteText(inputFile, document);
        return call(runFirst, warfs.data(), static_cast<int>(warfs.size()), warrs.data(),
                    static_cast<int>(warrs.size()));
    }

    void expectRefusal(bool succeeded, const char* cause)
    {
        SCOPED_TRACE(cause);
        EXPECT_FALSE(succeeded);
        EXPECT_THAT(log(), HasSubstr(cause));
        // Not a test for existence, because one caller puts a directory in the output's place.
        EXPECT_FALSE(fs::is_regular_file(outputFile));
    }

    /// Each begins with its grid value.
    std::vector<Grid> columns(const std::string& table) const
    {
        const XmlFile result = output();
        // Row 0 holds the grid values, so its number of items is the number of columns.
        std::vector<Grid> found(result.count(table + "/IIDItem[r=0]"));
        for (std::size_t column = 0; column < found.size(); ++column)
            found[column] = result.numbers(table + "/IIDItem[c=" + std::to_string(column) + "]");
        return found;
    }

    /// What the log's warnings say of skipped grid values, in order.
    std::vector<std::string> skipped() const
    {
        std::vector<std::string> found;
        std::istringstream lines(log());
        for (std::string line; std::getline(lines, line);)
            if (const auto at = line.find(") Skipped "); line.starts_with("LM_WARNING") && at != line.npos)
                found.push_back(line.substr(at + 2));
        return found;
    }

    const fs::path tableFile = sandbox.home() / "StaticData/CSV/CFM_INTERPOLATION_TABLE.csv";
};

TEST_F(InterpolationTest, DefaultRatesMoveWithTheRatingFactorWithinZeroAndOne)
{
    // Each rate moves by (grid value - 30) / 100. At 35 that is 0.05: 0.98 is capped at 1 and 0.01
    // becomes 0.06; at 25 the second falls below zero and is set to 0. The grid comes back sorted,
    // with 35 once and without the values outside 25 to 50 or NAN. The "DEFAULTS" scenario gets no
    // row.
    ASSERT_TRUE(interpolate(kResults, {50, 35, 24.9, NAN, 25, 30, 35, 50.1})) << log();
    EXPECT_EQ(columns("CFI_RDRWARF"),
              (std::vector<Grid>{{25, 0.93, 0}, {30, 0.98, 0.01}, {35, 1, 0.06}, {50, 1, 0.21}}));
    EXPECT_EQ(output().count("IIDItem[c=7]"), 0U) << "the earlier table is replaced";
}

TEST_F(InterpolationTest, RecoveryRatesRunThroughTheReferenceRowsAndThePortfoliosOwn)
{
    // The portfolio's own rate of 0.8 joins the reference rows with 0.5 and 0.9. So 0.85 lies
    // halfway to the row at 0.9 and gives 0.6 and 0.95, while 0.375 lies a quarter of the way from
    // 0.25 to 0.75 and gives 0.15 and 0.3. Beyond the outer rows their values are kept, as at 0
    // and 1.
    ASSERT_TRUE(interpolate(kResults, {}, {1, 0.85, 0.8, 0.375, 0, -0.1, NAN, 1.1})) << log();
    EXPECT_EQ(columns("CFI_RRRWARR"),
              (std::vector<Grid>{
                  {0, 0.1, 0.2}, {0.375, 0.15, 0.3}, {0.8, 0.5, 0.9}, {0.85, 0.6, 0.95}, {1, 0.7, 1}}));

    // A reference row at the portfolio's own rate keeps its values.
    ASSERT_TRUE(interpolate(Replaced(kResults, "CLOWARR=\"80\"", "CLOWARR=\"25\""), {}, {0.25})) << log();
    EXPECT_THAT(columns("CFI_RRRWARR"), ElementsAre(Grid{0.25, 0.1, 0.2}));
}

TEST_F(InterpolationTest, WithoutAGridFromTheHostTheDealsOwnIsUsedIfItHasOne)
{
    // The document's second rating factor has an empty value and adds no column.
    ASSERT_TRUE(interpolate(kResults)) << log();
    EXPECT_THAT(columns("CFI_RDRWARF"), ElementsAre(Grid{40, 1, 0.11}));
    EXPECT_THAT(columns("CFI_RRRWARR"), ElementsAre(Grid{0.75, 0.3, 0.6}));

    // With no grid at all there is nothing to write, so even the absent "OutCashflowModel" is no
    // reason to fail.
    ASSERT_TRUE(interpolate(Without(Without(kResults, "InterpPara"), "OutCashflowModel"))) << log();
    EXPECT_EQ(output().count("IIDItem"), 0U);
}

TEST_F(InterpolationTest, EverySkippedGridValueIsNamedWithItsGridAndRange)
{
    // Puts one value out of range into each of the document's grids, next to a valid 40 in the
    // first.
    const std::string document =
        Replaced(Replaced(kResults, "<Pair v=\"40\"/>", "<Pair v=\"1e3\"/><Pair v=\"40\"/>"), "0.75", "1.5");
    const char* warfs = " in the rating-factor grid 'warfs' of the call: only values from 25 to 50 are used.";
    const char* warrs = " in the recovery-rate grid 'warrs' of the call: only values from 0 to 1 are used.";

    // The caller's grids take the place of the document's, whose values are then not named.
    ASSERT_TRUE(interpolate(document, {60, 37.5, 60, 50.0000001, NAN}, {2, 0.5, -0.25})) << log();
    // A repeated value is named each time, in the order of the call, and 50.0000001 keeps enough
    // digits to show why it is out of range.
    EXPECT_THAT(skipped(), ElementsAre(Concat({"Skipped 60", warfs}), Concat({"Skipped 60", warfs}),
                                       Concat({"Skipped 50.0000001", warfs}), Concat({"Skipped nan", warfs}),
                                       Concat({"Skipped 2", warrs}), Concat({"Skipped -0.25", warrs})));

    ASSERT_TRUE(interpolate(document)) << log();
    EXPECT_THAT(skipped(), ElementsAre("Skipped 1000 in the rating-factor grid 'InterpPara/WARFs' of the "
                                       "document: only values from 25 to 50 are used.",
                                       "Skipped 1.5 in the recovery-rate grid 'InterpPara/WARRs' of the "
                                       "document: only values from 0 to 1 are used."));
    EXPECT_THAT(columns("CFI_RDRWARF"), ElementsAre(Grid{40, 1, 0.11}));
    // The 1.5 was the only recovery rate, so no column remains, yet the call succeeds.
    EXPECT_THAT(columns("CFI_RRRWARR"), IsEmpty());
}

TEST_F(InterpolationTest, ADealIsSimulatedFirstOnRequest)
{
    // The fixture's table has values for two scenarios, too few for a simulated deal, so the real
    // one takes its place.
    fs::copy_file(SourcePath("StaticData/CSV") / tableFile.filename(), tableFile,
                  fs::copy_options::overwrite_existing);
    const std::string deal = QuickExample("corporate");
    expectRefusal(interpolate(WithValue(deal, "NumTrials", "0"), {}, {}, true), "NumTrials");

    ASSERT_TRUE(interpolate(deal, {}, {}, true)) << log();
    const XmlFile result = output();
    // The shift of the first column, whose grid value is 25, worked out from the rating factor
    // that the simulation itself wrote.
    const double shift = (25.0 - result.number("OutPortfolioProps/PtflCorp", "PftlWARnum")) / 100.0;
    // Index 0 is the grid value, so index 18 is the eighteenth scenario, "MEAN".
    EXPECT_NEAR(columns("CFI_RDRWARF").at(0).at(18),
                result.number("OutRiskMeasures/RatScenOut[Rat=MEAN]", "RDR") + shift, 1e-6);
    EXPECT_THAT(columns("CFI_RRRWARR"), AllOf(SizeIs(4), Each(SizeIs(19))));
    EXPECT_THAT(summary(), StartsWith("deal\nRating,"));
}

TEST_F(InterpolationTest, ATableThatIsDueButCannotBeWrittenFailsTheCall)
{
    // Each document lacks one thing that the tables need. A negative "CLOWARR" is treated like an
    // absent one.
    const std::pair<std::string, const char*> documents[] = {
        {Replaced(kResults, "<Notional", "<Nominal"), "Invalid xml file"},
        {Replaced(kResults, "PftlWARnum=\"30\"", ""), "no 'PftlWARnum'"},
        {Replaced(kResults, "CLOWARR=\"80\"", "CLOWARR=\"-1\""), "no 'CLOWARR'"},
        {Without(kResults, "OutRiskMeasures"), "no default rates"},
        {Without(kResults, "OutCashflowModel"), "no 'OutCashflowModel'"}};
    for (const auto& [document, cause] : documents)
        expectRefusal(interpolate(document), cause);

    fs::create_directory(outputFile);
    expectRefusal(interpolate(kResults), "Is a directory");
    fs::remove(outputFile);

    expectRefusal(call(false, nullptr, 1, nullptr, 0), "'warfs' is null");
    // A negative count passes as no grid, so the null 'warfs' is no cause here and the error names
    // 'warrs'.
    expectRefusal(call(false, nullptr, -1, nullptr, 2), "'warrs' is null");

    // The second row has a rate and one value, but the document has two scenarios to fill.
    WriteText(tableFile, "@DBL_VEC_DOUBLE_PAIRS\n0,0,0\n1,1\n");
    expectRefusal(interpolate(kResults), "has 1 values, and 2 are needed");
    fs::remove(tableFile);
    expectRefusal(interpolate(kResults), "CFM_INTERPOLATION_TABLE.csv is missing");

    // The table is still missing, but without a recovery-rate grid it is not needed.
    EXPECT_TRUE(interpolate(Without(kResults, "WARRs"))) << log();
}

} // namespace
} // namespace vkvr::test
