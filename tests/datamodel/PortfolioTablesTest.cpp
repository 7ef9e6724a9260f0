/*
 * Checks the tables a portfolio reports: when recoveries arrive, how interest rates are grouped
 * into buckets, and what defaulted assets lose. The timing table comes back as separate columns
 * keyed by row number, which timingOf joins into rows that a test can compare. The bucket tests
 * give each asset a rate and a notional and expect the highest rate first. Some results depend on
 * the reference data in the static store, which one test overwrites.
 */
#include "staticdata/StaticDataManager.h"
#include "support/DealTest.h"
#include "utils/Text.h"

namespace vkvr::test {
namespace {

using namespace testing;

class PortfolioTablesTest : public DealTest {
protected:
    struct TimingRow {
        std::string rating;
        std::string month;
        double share;
    };

    // Walks the shares and looks up the rating and month under the same row number. With no shares
    // the result is empty; a share without a label makes at() throw, which fails the test.
    std::vector<TimingRow> timingOf(std::string_view assets)
    {
        ValueTables values;
        LabelTables labels;
        portfolioOf(assets)->recoveryTimingDistribution(values, labels);
        std::vector<TimingRow> rows;
        for (const auto& [row, share] : values["RECOVERY_TABLE_PRCT"])
            rows.push_back(
                {labels["RECOVERY_TABLE_RATING"].at(row), labels["RECOVERY_TABLE_MONTH"].at(row), share});
        return rows;
    }
};

auto Bucket(double rate, double share)
{
    return FieldsAre(DoubleNear(rate, 1e-12), DoubleNear(share, 1e-12));
}

TEST_F(PortfolioTablesTest, RecoveryTimingListsCorporateRecoveriesByRatingTextAndMonth)
{
    EXPECT_THAT(timingOf(Bond("A")), IsEmpty());

    // The foreclosed loan has no row, but makes each bond a quarter of the defaulted notional.
    const auto rows = timingOf(Bond("A", "VRat=d") + Bond("B", "VRat=d, RRTime=6.7") +
                               SmeLoan("C", "SMEDeld=400, ParVal=200") + Bond("D"));
    // Two defaulted bonds give two rows for each of 17 ratings. B's own time of 6.7 months is
    // listed as 6. Ratings are sorted as text, so "a" comes before "a+", but months as numbers,
    // with 6 before 24.
    ASSERT_THAT(rows, SizeIs(34));
    EXPECT_THAT(rows[0], FieldsAre("a", "6", DoubleEq(0.448 / 4)));
    EXPECT_THAT(rows[1], FieldsAre("a", "24", DoubleEq(0.448 / 4)));
    EXPECT_THAT(rows[2], FieldsAre("a+", "6", DoubleEq(0.427 / 4)));
    // This label carries the rate of "ccc+".
    EXPECT_THAT(rows[33], FieldsAre("ccc", "18", DoubleEq(0.679 / 4)));
}

TEST_F(PortfolioTablesTest, AMissingRecoveryTimeLeavesItsCellOutWithAWarning)
{
    StaticDataManager& store = StaticDataManager::instance();
    // Of the three entries one has a time for the United States, one is empty and one is for
    // another region. The absent and the empty entry are both skipped with a warning, and 10.5 is
    // listed as 11.
    store.AddStaticData(StaticData<NameVecDoublePairs>{
        "CFM_INPUTS_RECOVERY_TIMING_CORP",
        {{"cfi_rt_ll_clo_us_bb", {10.5}}, {"cfi_rt_ll_clo_us_b", {}}, {"cfi_rt_ll_clo_eu_aaa", {30}}}});
    EXPECT_THAT(timingOf(Bond("A", "VRat=d, Country=united states")), ElementsAre(FieldsAre("bb", "11", _)));
    EXPECT_THAT(log(), AllOf(HasSubstr("no value for 'cfi_rt_ll_clo_us_aaa'"),
                             HasSubstr("no value for 'cfi_rt_ll_clo_us_b'")));
}

TEST_F(PortfolioTablesTest, FewRatesGetABucketEach)
{
    const auto portfolio =
        portfolioOf(Bond("A", "CorpIRB=floating, CorpIRM=0.02, ParVal=10") +
                    Bond("B", "CorpIRB=floating, CorpIRM=0.03, ParVal=40") +
                    SmeLoan("C", "SMEIRB=floating, SMEIRM=0.03, SMEIR=0.07, ParVal=50") + Project("D") +
                    SmeLoan("E", "SMEIRB=fixed, SMEIR=0.05") + Bond("F", "CorpIRB=fixed, CorpIRM=0.09"));
    // For a floating loan the margin counts, not the full rate: C joins B at 0.03 with 50 and 40
    // of the 100. D has no rate basis and appears in neither list.
    EXPECT_THAT(portfolio->interestRateBuckets("floating"),
                ElementsAre(Bucket(0.03, 0.9), Bucket(0.02, 0.1)));
    // A corporate asset has no fixed rate to report.
    EXPECT_THAT(portfolio->interestRateBuckets("fixed"), ElementsAre(Bucket(0.05, 0.5), Bucket(0.0, 0.5)));
}

TEST_F(PortfolioTablesTest, ManyRatesShareEightBuckets)
{
    // Margin 1 has 1000 and the other 22 have 100 each, 3200 in all, so 100 is one 32nd.
    std::string assets;
    for (int margin = 1; margin <= 23; ++margin)
        assets +=
            Bond(std::to_string(margin), Concat({"CorpIRB=floating, ParVal=", margin == 1 ? "1000" : "100",
                                                 ", CorpIRM=", std::to_string(margin)}));
    // In 32nds, a bucket closes above 4, then 22/7, 18/6, 14/5, 11/4, 8/3 and 5/2.
    EXPECT_THAT(portfolioOf(assets)->interestRateBuckets("floating"),
                ElementsAre(Bucket(22.5, 2 / 32.0), Bucket(20, 3 / 32.0), Bucket(17, 3 / 32.0),
                            Bucket(14, 3 / 32.0), Bucket(11, 3 / 32.0), Bucket(7.5, 4 / 32.0),
                            Bucket(3.5, 4 / 32.0), Bucket(1, 10 / 32.0)));
}

TEST_F(PortfolioTablesTest, ForeclosedLoansAndCertainDefaultsAreReportedApart)
{
    // In Germany an unsecured loan recovers 14.7 % at "aaa" and 30 % at "ccc".
    const auto portfolio =
        portfolioOf(SmeLoan("A", "Country=germany, SMEDeld=400, ParVal=200") +
                    SmeLoan("B", "Country=germany, SMEPDOneY=1") + SmeLoan("C", "ParVal=300"));
    // Just A counts here, as it is foreclosed; B's certain default shows up in the percentages
    // below.
    EXPECT_EQ(portfolio->defaultedNotional(), 200);
    const auto losses = portfolio->defaultedLossByLevel();
    // The loss is the notional times what is not recovered: 200 times 0.853 at the first level,
    // and 200 times 0.7 at the last two checked.
    EXPECT_DOUBLE_EQ(losses[0], 170.6);
    EXPECT_DOUBLE_EQ(losses[17], 140);
    EXPECT_DOUBLE_EQ(losses[18], 140);

    // Taking A out changes the base of the percentages: B is then 100 of the 400 left.
    portfolio->removeDefaultedAssets();
    EXPECT_DOUBLE_EQ(portfolio->defaultedNotionalPct(), 0.25);
    EXPECT_DOUBLE_EQ(portfolio->defaultedLossPct(), 0.25 * 0.7);
}

} // namespace
} // namespace vkvr::test
