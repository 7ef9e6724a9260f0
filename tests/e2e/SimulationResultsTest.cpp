/*
 * Runs whole simulations and compares the XML result and the CSV summary they write with values
 * worked out apart from the library, by the formulas in `sample` or by hand. A test builds a deal
 * as text, simulates it and then reads the files, so the results of one run are read before the
 * next starts. Probabilities are matched by IsSampleOf, within the sampling error of the trial
 * count. Amounts that cannot vary between trials are matched exactly or to the printed decimals.
 */
#include "e2e/SampleFormulas.h"
#include "support/BinomialMixture.h"
#include "support/ExportTest.h"
#include "support/SmallDeal.h"
#include "utils/Text.h"

#include <numeric>

namespace vkvr::test {
namespace {

using namespace testing;

double Sum(const std::vector<double>& values)
{
    // The 0.0 makes accumulate add in double; an integer 0 would cut every partial sum to a whole
    // number.
    return std::accumulate(values.begin(), values.end(), 0.0);
}

double PD(std::string_view rating, int months = kSmallDealMonths)
{
    return sample::RatingPD(rating, months);
}

/// A share of the trials whose probability is known.
Matcher<double> IsSampleOf(double probability)
{
    // The tolerance fits kSmallDealTrials, so a test that sets another NumTrials cannot use this
    // matcher for its shares.
    return DoubleNear(probability, SamplingError(probability, kSmallDealTrials));
}

// FieldsAre matches these fields by position, so their order is part of the expectations below and
// of the return statement in RowOf.
struct Row {
    double ci, rdr, rrr, rlr;
};

Row RowOf(const XmlFile& result, std::string_view label, std::string_view section = "OutRiskMeasures")
{
    // The file has its labels in capitals: "ccc" leads to OutRiskMeasures/RatScenOut[Rat=CCC].
    const std::string path = Concat({section, "/RatScenOut[Rat=", ToUpper(label), "]"});
    return {result.number(path, "CI"), result.number(path, "RDR"), result.number(path, "RRR"),
            result.number(path, "RLR")};
}

using SimulationResultsTest = ExportTest;

TEST_F(SimulationResultsTest, AHomogeneousPoolHasTheQuantilesOfTheBinomialMixture)
{
    constexpr int kLoans = 20;
    // World, region, country, sector, industry and local industry.
    constexpr double kCorrelation = 0.04 + 0.02 + 0.03 + 0.02 + 0.1 + 0.04;
    // The shares add up to a correlation of 0.25. Entry k is the probability of exactly k
    // defaults, so 20 loans give 21 entries; the running sums in `atMost` turn them into the
    // distribution function.
    const std::vector<double> exact = BinomialMixture(kLoans, PD("b"), kCorrelation);
    std::vector<double> atMost(exact.size());
    std::partial_sum(exact.begin(), exact.end(), atMost.begin());

    for (const char* threads : {"1", "4"}) {
        SCOPED_TRACE(threads);
        ASSERT_TRUE(simulate(WithValue(SmallDeal(HomogeneousPool(kLoans, "b")), "NumThreads", threads)))
            << log();
        const XmlFile result = output();
        const std::vector<double> counts = result.numbers("OutDistributionDefaultNum/Pair");
        const std::vector<double> rates = result.numbers("DefaultNotional/Pair");
        ASSERT_EQ(counts.size(), exact.size());
        ASSERT_EQ(rates.size(), 10'001U);
        for (std::size_t defaults = 0; defaults <= kLoans; ++defaults) {
            EXPECT_THAT(counts[defaults], IsSampleOf(exact[defaults])) << defaults;
            // With 20 equal loans, k defaults are k x 10,000 / 20 steps of the notional: one
            // default is entry 500 and twenty are entry 10,000, hence the 10,001 entries. Both
            // tables count the same trials, so they must agree exactly and not just within the
            // sampling error.
            EXPECT_EQ(rates[defaults * 10'000 / kLoans], counts[defaults]) << defaults;
        }

        for (const int level : sample::kRecordLevels) {
            SCOPED_TRACE(level);
            const Row row = RowOf(result, sample::kScale[level].name);
            EXPECT_NEAR(row.ci, 1.0 - PD(sample::kScale[level].name), sample::kPrinted);

            // The quantile is the step of the exact distribution function that passes the confidence level.
            const auto defaults = static_cast<std::size_t>(std::lround(row.rdr * kLoans));
            EXPECT_GE(atMost.at(defaults), row.ci - SamplingError(row.ci, kSmallDealTrials));
            // The quantile is expected to be at least one default. With none, `defaults - 1` would
            // wrap around, and at() throws where an index would read outside the vector.
            EXPECT_LE(atMost.at(defaults - 1), row.ci + SamplingError(row.ci, kSmallDealTrials));
            // All loans lose the same part of themselves at one level. At "aaa" they recover 0.4 x
            // 0.49 = 0.196, so the loss rate is 0.804 of the default rate. The tolerance leaves
            // room for a loss rate rounded to three decimals.
            EXPECT_NEAR(row.rlr, row.rdr * (1.0 - sample::RecoveryRate(0.4, level)), 0.0007);
            EXPECT_NEAR(row.rrr, 1.0 - row.rlr / row.rdr, sample::kPrinted);
        }
        EXPECT_NEAR(RowOf(result, "mean").rdr, PD("b"), 0.002);
    }
}

TEST_F(SimulationResultsTest, TheMeanLossOfAMixedPortfolioIsTheSumOfItsExpectedLosses)
{
    const std::string deal =
        SmallDeal(CorporateLoan("C", 200, "b", R"(<PDMlt v="2"/>)") + SmeLoan("L", 300, "0.1") +
                  Bullet("structured finance", "S", 150,
                         R"(<Country v="spain"/><ABSSubsector v="rmbs"/><ABSOrigY v="2012"/>)",
                         R"(<VRat v="ccc"/><Seniority v="senior"/><ABSTrancheSize v="0.8"/>)") +
                  Bullet("pf", "P", 350, R"(<PFLocR v="bavaria"/>)",
                         R"(<VRat v="b-"/><Seniority v="subordinated"/><ISovR v="aaa"/>)"));
    // Correlation does not change a mean, so the expected losses simply add up. The 2 is the
    // loan's PDMlt. The recovery rates stand unscaled, as at "ccc", where the factor 0.49 + 0.03 x
    // 17 is 1. The SME probability of 0.1 lies between 1.2 x 0.08 = 0.096 and 1.2 x 0.12 = 0.144,
    // a twelfth of the way up.
    const double expectedLoss = 200 * 2 * PD("b") * (1 - 0.4) +
                                300 * sample::SmePD(0.1, kSmallDealMonths) * (1 - 0.3) +
                                150 * PD("ccc") * (1 - 0.6) + 350 * PD("b-") * (1 - 0.2);
    ASSERT_TRUE(simulate(deal)) << log();

    // A trial's loss rate has a standard deviation of about 0.17, and the mean is rounded.
    EXPECT_NEAR(RowOf(output(), "mean").rlr, expectedLoss / 1000, 0.003);
}

TEST_F(SimulationResultsTest, AnInnerTrancheLosesWhatItsPoolLosesAboveItsAttachmentWhileItLives)
{
    ASSERT_TRUE(simulate(SmallDeal(CorporateLoan("C", 100, "ccc", R"(<CoCDO><Pair i="1" v="100"/></CoCDO>)"),
                                   R"(<InnerCDOs><InnerCDO><ID v="1"/><MaturityDate v="2027-01-01"/>
        <AttachmentPoint v="65"/><DetachmentPoint v="90"/></InnerCDO></InnerCDOs>)")))
        << log();
    const XmlFile result = output();
    // The loan's 100 and the tranche's 90 - 65 = 25.
    EXPECT_EQ(result.number("OutRiskMeasures/Notional"), 125.0);

    // At "aaa" the loan loses 80.4, and the tranche 15.4 if that happens in its 24 months.
    const double early = PD("ccc", 24);
    const double late = PD("ccc") - early;
    // Early, both fall: (80.4 + 15.4) / 125 = 0.7664 of the notional is lost, and all of it is in
    // default. Late, the tranche has matured, and the loan alone gives 80.4 / 125 = 0.6432 lost
    // and 100 / 125 = 0.8 in default.
    EXPECT_THAT(result.number("LossAAA/Pair[i=7664]"), IsSampleOf(early));
    EXPECT_THAT(result.number("DefaultNotional/Pair[i=10000]"), IsSampleOf(early));
    EXPECT_THAT(result.number("LossAAA/Pair[i=6432]"), IsSampleOf(late));
    EXPECT_THAT(result.number("DefaultNotional/Pair[i=8000]"), IsSampleOf(late));

    // At "b" the loan loses 63.6, which does not reach the tranche.
    EXPECT_THAT(RowOf(result, "b"), FieldsAre(_, 0.8, _, 0.509));
}

TEST_F(SimulationResultsTest, AJuniorTrancheRecoversNothingInADefaultThatWouldBringDownItsZeroRating)
{
    ASSERT_TRUE(simulate(SmallDeal(
        Bullet("structured finance", "S", 100,
               R"(<Country v="germany"/><ABSSubsector v="rmbs"/><ABSOrigY v="2012"/>)",
               R"(<VRat v="b"/><Seniority v="non-senior"/><ABSTrancheSize v="0.4"/><ABSZeroRat v="bb"/>)"))))
        << log();
    const XmlFile result = output();

    // In a milder default it recovers 0.2 x (0.49 + 0.03 x level).
    for (const auto& [list, bucket] :
         {std::pair{"LossAAA", "9020"}, {"LossAA", "8900"}, {"LossA", "8720"}, {"LossBBB", "8540"}}) {
        SCOPED_TRACE(list);
        // The same random event decides both outcomes: trials bad enough to bring down a "bb" lose
        // everything, and those between "bb" and "b" lose the milder amount. At "aaa" that is 1 -
        // 0.2 x 0.49 = 0.902, entry 9020.
        EXPECT_THAT(result.number(Concat({list, "/Pair[i=10000]"})), IsSampleOf(PD("bb")));
        EXPECT_THAT(result.number(Concat({list, "/Pair[i=", bucket, "]"})), IsSampleOf(PD("b") - PD("bb")));
    }
}

TEST_F(SimulationResultsTest, AProjectFallsWithASovereignThatDefaultsWithinItsTerm)
{
    // A PDMlt of 0 keeps the project from defaulting by itself, so each of its defaults comes from
    // the sovereign rated "b".
    ASSERT_TRUE(run(Export::PfRunSimulation,
                    SmallDeal(Bullet("pf", "P", 100, R"(<PFLocR v="texas"/>)",
                                     R"(<VRat v="aaa"/><PDMlt v="0"/><Seniority v="senior secured"/>
                                        <ISovR v="b"/><PFEASD v="0.4"/>)"))))
        << log();
    const XmlFile result = output();

    // 40 are at stake, and recover 0.25 x 0.49 as the sovereign's own debt does.
    EXPECT_THAT(result.number("DefaultNotional/Pair[i=4000]"), IsSampleOf(PD("b")));
    // 40 x (1 - 0.1225) = 35.1 of 100 is lost, entry 3510.
    EXPECT_THAT(result.number("LossAAA/Pair[i=3510]"), IsSampleOf(PD("b")));

    // The sovereign counts among the defaults, for 30 years.
    EXPECT_THAT(
        result.numbers("OutDistributionDefaultNum/Pair"),
        ElementsAre(IsSampleOf(1.0 - PD("b", 360)), IsSampleOf(PD("b", 360) - PD("b")), IsSampleOf(PD("b"))));
}

TEST_F(SimulationResultsTest, ForeclosedAssetsAreAddedBackInTheSecondTableAndInTheSummary)
{
    // Every trial is the same: of 800, an SME loan of 320 defaults and recovers 0.147 at "aaa" and 0.3 at
    // "ccc". The foreclosed 200 recover 0.196 and 0.4.
    const std::string deal = SmallDeal(CorporateLoan("SAFE", 480, "aaa", R"(<PDMlt v="0"/>)") +
                                       SmeLoan("SURE", 320, "1") + CorporateLoan("GONE", 200, "d"));
    // The earlier line shows whether the run adds to the summary or replaces it.
    WriteText(summaryFile, "earlier\n");
    ASSERT_TRUE(simulate(WithValue(deal, "NumTrials", "100"))) << log();
    const XmlFile result = output();

    // The loss rate is rounded before the recovery rate is taken from it: 320 x 0.853 / 800 =
    // 0.3412 becomes 0.341, and 1 - 0.341 / 0.4 gives 0.1475 instead of 0.147.
    EXPECT_THAT(RowOf(result, "aaa"), FieldsAre(0.9995, 0.4, 0.1475, 0.341));
    EXPECT_THAT(RowOf(result, "defaults"), FieldsAre(0.0, 0.4, 0.3, 0.28));
    EXPECT_EQ(result.number("OutRiskMeasures/Notional"), 800.0);

    constexpr std::string_view kForeclosed = "ForeclosedOutRiskMeasures";
    // In this section CI holds the recovery rate of the foreclosed assets, not a confidence level.
    // Their 200 count as defaulted, so the default rate is (320 + 200) / 1000 = 0.52.
    EXPECT_THAT(RowOf(result, "aaa", kForeclosed), FieldsAre(0.196, 0.52, 0.165385, 0.434));
    for (const char* label : {"ccc", "mean", "defaults"})
        EXPECT_THAT(RowOf(result, label, kForeclosed), FieldsAre(0.4, 0.52, 0.338462, 0.344)) << label;
    EXPECT_EQ(result.number("ForeclosedOutRiskMeasures/Notional"), 1000.0);

    EXPECT_EQ(std::ranges::count(summary(), '\n'), 1 + 42);
    // Unlike the XML, the second table of the summary keeps the confidence levels. The 0.527732 of
    // "ccc" is 0.88 to the fifth power, its survival over five years.
    EXPECT_THAT(
        summary(),
        AllOf(StartsWith("earlier\ndeal\nRating,CILevel,RDR,RRR,RLR\naaa,0.9995,0.4,0.1475,0.341\naa+,"),
              HasSubstr("\nDefaults,0,0.4,0.3,0.28\ndeal\n"
                        "Rating,CILevel,RDR,RRR,RLR (Including Foreclosed Assets)\n"
                        "aaa,0.9995,0.52,0.165385,0.434\n"),
              EndsWith("\nccc,0.527732,0.52,0.338462,0.344\nmean,0,0.52,0.338462,0.344\n"
                       "Defaults,0,0.52,0.338462,0.344\n")));
}

TEST_F(SimulationResultsTest, NoNotionalGivesZerosAndNoLivingAssetNoTable)
{
    ASSERT_TRUE(simulate(SmallDeal(CorporateLoan("GONE", 100, "d")))) << log();
    EXPECT_EQ(output().count("RatScenOut"), 0U);
    EXPECT_EQ(summary(), "");

    // A living asset without notional does give tables, whose rates would be 0 / 0 if they were
    // divided out.
    ASSERT_TRUE(simulate(SmallDeal(CorporateLoan("EMPTY", 0, "b")))) << log();
    EXPECT_THAT(RowOf(output(), "aaa", "ForeclosedOutRiskMeasures"), FieldsAre(0.0, 0.0, 0.0, 0.0));
    EXPECT_THAT(summary(), Not(HasSubstr("nan")));
}

TEST_F(SimulationResultsTest, TheDefaultTimingFollowsTheDefaultCurveWhenItIsAskedFor)
{
    const std::string deal = SmallDeal(HomogeneousPool(4, "ccc"));
    // Only the absence of the table matters here, so ten trials are enough.
    ASSERT_TRUE(simulate(WithValue(deal, "NumTrials", "10"))) << log();
    EXPECT_EQ(output().count("OutDefaultTiming/Pair"), 0U);

    ASSERT_TRUE(simulate(WithValue(deal, "ShowDefaultTiming", "yes"))) << log();
    const XmlFile result = output();
    // One entry for each of 30 years. The shares are of the defaults, not of the trials, so they
    // are divided by the probability over the whole term: for "ccc" the first year has 0.12 /
    // 0.472 = 0.254. Years after the fifth must be exactly 0.
    std::vector<Matcher<double>> shares(30, Eq(0.0));
    for (int year = 0; year < 5; ++year)
        shares[year] = IsSampleOf((PD("ccc", 12 * year + 12) - PD("ccc", 12 * year)) / PD("ccc"));
    EXPECT_THAT(result.numbers("OutDefaultTiming/Pair"), ElementsAreArray(shares));
    EXPECT_EQ(result.numbers("OutDefaultTiming/Pair", "i").front(), 1.0);
}

TEST_F(SimulationResultsTest, ALifeBeyondTheConfidenceTableTakesItsLastRow)
{
    std::string table = "@DOUBLE_2D_ARRAY";
    for (const char* confidence : {"1,", "0.99,", "0.5,"}) {
        table += '\n';
        for (int level = 0; level < 18; ++level)
            table += confidence;
    }
    // The table has three rows of 18 equal levels, fewer than the loan's life calls for.
    WriteText(sandbox.home() / "StaticData/CSV/CORPORATE_CONFIDENCE_INTERVALS.csv", table);
    ASSERT_TRUE(simulate(SmallDeal(CorporateLoan("C", 100, "b")))) << log();
    // A level of 0.5 asks for the median, and a "b" loan survives in more than half of the trials,
    // so nothing defaults or is lost there.
    EXPECT_THAT(RowOf(output(), "aaa"), FieldsAre(0.5, 0.0, 0.0, 0.0));
}

TEST_F(SimulationResultsTest, ARunCancelledOnEightThreadsIsWrittenFromTheTrialsDone)
{
    constexpr int kCancelAt = 10;
    // A static needs no capture, so the lambda can still become a plain function pointer.
    static int lastPercent = 0;
    const auto cancel = [](int percent) { return (lastPercent = percent) < kCancelAt; };
    const std::string deal = WithValue(WithValue(Example("mixed"), "NumThreads", "8"), "NumTrials", "400000");
    ASSERT_TRUE(simulate(deal, cancel)) << log();
    EXPECT_THAT(lastPercent, AllOf(Ge(kCancelAt), Lt(2 * kCancelAt)));

    const XmlFile result = output();
    // The shares are of the trials done: divided by all 400,000, they would add up to a fraction
    // of 1. The second sum is looser because it adds the rounding of many more entries.
    EXPECT_NEAR(Sum(result.numbers("OutDistributionDefaultNum/Pair")), 1.0, 1e-4);
    EXPECT_NEAR(Sum(result.numbers("DefaultNotional/Pair")), 1.0, 1e-2);
    EXPECT_THAT(summary(), HasSubstr("\nmean,"));
}

} // namespace
} // namespace vkvr::test
