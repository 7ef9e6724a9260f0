/*
 * Checks the cash flow section that a simulation writes for a corporate deal. resultOf runs a
 * small deal with 1000 trials and hands back the parsed output, which the tests read by element
 * path. The rate tables must repeat the scenario rates found elsewhere in the same output. The
 * timing tables depend on the life of the deal, on its corporate and country shares and on a
 * reference table of recovery times.
 */
#include "support/ExportTest.h"
#include "support/SmallDeal.h"
#include "utils/Text.h"
#include "xml/ValueReaders.h"

namespace vkvr::test {
namespace {

using namespace testing;

class CashflowInputsTest : public ExportTest {
protected:
    XmlFile resultOf(std::string_view assets)
    {
        // A failed run is recorded with its log, but the output is still read afterwards, so look
        // at the first failure.
        EXPECT_TRUE(simulate(WithValue(SmallDeal(assets), "NumTrials", "1000"))) << log();
        return output();
    }
};

TEST_F(CashflowInputsTest, ACorporateDealEndsWithItsRatesAndTheTimingsOfItsLife)
{
    const XmlFile result = resultOf(HomogeneousPool(10, "b"));
    EXPECT_EQ(result.childNames("").back(), "OutCashflowModel");
    EXPECT_THAT(result.childNames("OutCashflowModel"),
                ElementsAre("CFIn_CureRateTiering", "CFIn_RecoveryVector", "CFIn_DefaultTimingVector",
                            "CFIn_PrepaymentsHigh"));

    std::vector<double> defaultRates;
    std::vector<double> recoveryRates;
    // The labels are in text order, with "A+" before "A-" and "MEAN" last. The tables are compared
    // as whole lists, so this order must match the one in the output.
    for (const char* label : {"A", "A+", "A-", "AA", "AA+", "AA-", "AAA", "B", "B+", "B-", "BB", "BB+", "BB-",
                              "BBB", "BBB+", "BBB-", "CCC", "MEAN"}) {
        const std::string row = Concat({"OutRiskMeasures/RatScenOut[Rat=", label, "]"});
        defaultRates.push_back(result.number(row, "RDR"));
        recoveryRates.push_back(result.number(row, "RRR"));
    }
    EXPECT_EQ(result.numbers("CFIn_InputRDR/SISPair"), defaultRates);
    EXPECT_EQ(result.numbers("CFIn_CuredRDR/SISPair"), defaultRates);
    EXPECT_EQ(result.numbers("CFIn_InputRRR/SISPair"), recoveryRates);
    // A vector of 18 doubles starts out as zeros, so this checks the number of entries as well as
    // their values.
    for (const char* zeros : {"CFIn_CRTiers/SISPair", "CFIn_PrepaymentsHigh/SISPair"})
        EXPECT_EQ(result.numbers(zeros), std::vector<double>(18)) << zeros;

    EXPECT_THAT(result.numbers("CFIn_Time/SISPair[s=AAA]", "ss"), ElementsAre(0, 1, 2, 3, 4));
    // Read as text, so a form such as "18.0" would fail although the number is the same.
    EXPECT_EQ(GetAttribute<std::string>(result.all("CFIn_Time/SISPair").at(0), "v").value, "18");
    // The whole recovery falls in the first period, and the later ones stay in the table with
    // zero.
    EXPECT_THAT(result.numbers("CFIn_WARR/SISPair[s=MEAN]"), ElementsAre(1, 0, 0, 0, 0));

    // Five years, weighted 5 4 3 2 1, then 1 2 3 2 1, then 1 2 3 4 5.
    EXPECT_EQ(result.number("CFIn_DTVStress/SISPair[s=0]"), 0.333333);
    // The first year's weight over the sum of the weights: 1/9 here, 5/15 above and 1/15 below,
    // written to six decimals.
    EXPECT_EQ(result.number("CFIn_DTVStress1/SISPair[s=0]"), 0.111111);
    EXPECT_EQ(result.number("CFIn_DTVStress2/SISPair[s=0]"), 0.066667);
}

TEST_F(CashflowInputsTest, TheLifeIsRoundedToHalfYearsThenDownToOneToTwelveYears)
{
    // From January 2025, 56 months are 4.67 years, which round to 4.5 and then down to 4; 57
    // months are 4.75 and round to 5. Two months still give one year, and twenty years are cut to
    // twelve.
    for (const auto& [maturity, years] :
         {std::pair{"2025-03-01", 1U}, {"2029-09-01", 4U}, {"2029-10-01", 5U}, {"2045-01-01", 12U}})
        EXPECT_EQ(resultOf(WithValue(CorporateLoan("C", 100, "b"), "MatDate", maturity))
                      .count("CFIn_DTVStress/SISPair"),
                  years)
            << maturity;
}

TEST_F(CashflowInputsTest, TheSharesMustBeAboveTheirThresholds)
{
    // The two arguments are the percentages of American and French corporate loans, and small
    // business loans fill up the rest to 100.
    const auto recoveryMonths = [this](int unitedStates, int france) {
        return resultOf(CorporateLoan("US", unitedStates, "b") +
                        WithValue(CorporateLoan("FR", france, "b"), "Country", "france") +
                        SmeLoan("SME", 100 - unitedStates - france, "0.01"))
            .numbers("CFIn_Time/SISPair[s=B]");
    };
    // The corporate share must be above 80: 51 and 29 make exactly 80 and give no table, while one
    // point more does.
    EXPECT_THAT(recoveryMonths(51, 29), IsEmpty());
    EXPECT_EQ(recoveryMonths(51, 30), std::vector(5, 12.0));
    // At exactly 50 the American share no longer decides the timing, and 18 months replace 12.
    EXPECT_EQ(recoveryMonths(50, 31), std::vector(5, 18.0));
}

TEST_F(CashflowInputsTest, AMissingRecoveryTimeIsLeftOutWithAWarning)
{
    // The table must be replaced before the run. Its one entry, for "BB", gives the five values
    // left, with 5.5 rounded to 6.
    WriteText(sandbox.home() / "StaticData/CSV/CFM_INPUTS_RECOVERY_TIMING_CORP.csv",
              "@NAME_VEC_DOUBLE_PAIRS\nCFI_RT_LL_CLO_US_BB,5.5\n");
    const XmlFile result = resultOf(CorporateLoan("C", 100, "b"));
    EXPECT_EQ(result.numbers("CFIn_Time/SISPair"), std::vector(5, 6.0));
    // The recovery shares do not depend on the missing times: 18 labels with five periods each are
    // still there.
    EXPECT_EQ(result.count("CFIn_WARR/SISPair"), 90U);
    EXPECT_THAT(log(), HasSubstr("no value for 'cfi_rt_ll_clo_us_mean'"));
}

} // namespace
} // namespace vkvr::test
