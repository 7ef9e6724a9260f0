/*
 * Puts small portfolios through the portfolio analysis and compares the tables of values and
 * labels that it fills. A test lists its loans, naming just the fields that matter to it;
 * analyse() makes an asset of each, runs the analysis and keeps the tables, and rows(), values()
 * and labels() read them by name until the next analyse(). GivenPD and GivenRecovery give an asset
 * exactly the probability and the recovery that its loan states, so the expected figures can be
 * worked out by hand.
 */
#include "SimCorrelation/factors/CorporateFactors.h"
#include "staticanalysis/profile/PortfolioStatsAnalysis.h"
#include "support/ModelTest.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

namespace vkvr::test {
namespace {

using namespace testing;
using namespace entry;

/// A matrix in which any probability is met exactly, in every month.
const Double2DArray kMatrix(kTenYearRow + 1, [] {
    // Each row goes from 0 straight to 1, so any probability lies within its range, and as the
    // rows are alike the month makes no difference.
    DoubleVector row(rating::kScaleSize, 1.0);
    row.front() = 0.0;
    return row;
}());

struct GivenPD final : CompDefaultProbability {
    explicit GivenPD(double probability) : CompDefaultProbability(kMatrix) { setEffectivePD(probability); }
};

struct GivenRecovery final : Recovery {
    explicit GivenRecovery(double rate)
        : Recovery({.mode = RecoveryMode::AssetSpecific,
                    .assetSpecificRates = DoubleVector(kRatingLevels, rate),
                    .seniority = "senior",
                    .country = "france"})
    {
        computeRates();
    }
    Handle<Recovery> clone() const override { return MakeHandle<GivenRecovery, Recovery>(*this); }
    LevelVector tableRates() override { return {}; }
};

Handle<IFactor> Named(FactorKind kind, std::string_view name)
{
    return MakeHandle<Factor, IFactor>(kind, name, 0.01);
}

// The tests fill this with designated initialisers, which have to keep to the order of the fields.
struct Loan {
    double notional = 100.0;
    AssetKind kind = AssetKind::Corporate;
    /// One of its own, unless given.
    std::optional<int> issuer{};
    const char* rating = "bbb";
    int months = 60;
    double pd = 0.01;
    double recovery = 0.5;
    Factors factors{};
    const char* rateBasis = "";
    double margin = 0.0;
    // Stands for no floor, whereas a floor of 0 counts as one.
    double floor = -1.0;
    InputProfile schedule{};
};

class ProfileTest : public ModelTest {
protected:
    /// The loans get the ids "0", "1" and so on.
    void analyse(const std::vector<Loan>& loans)
    {
        Assets assets;
        for (const Loan& loan : loans)
            assets.push_back(makeAsset(loan, static_cast<int>(assets.size())));
        NumericLabelTables numericLabels;
        // Without this, a second analysis in the same test could still show rows of the first.
        values_.clear();
        labels_.clear();
        PortfolioStatsAnalysis(Portfolio(assets, {}, {})).GetTables(numericLabels, values_, labels_);
    }

    // at() throws for a table that the analysis has not made, so a wrong name fails the test
    // instead of passing for an empty table.
    const std::map<int, double>& rows(std::string_view name) const { return values_.at(std::string(name)); }
    DoubleVector values(std::string_view name) const { return column(rows(name)); }
    StrVector labels(std::string_view name) const { return column(labels_.at(std::string(name))); }

private:
    template <class Cell>
    static std::vector<Cell> column(const std::map<int, Cell>& rows)
    {
        // A map runs through its keys in ascending order, so the cells come in the order of the
        // rows, but gaps between the keys no longer show.
        std::vector<Cell> cells;
        for (const auto& [key, cell] : rows)
            cells.push_back(cell);
        return cells;
    }

    static Handle<AssetBase> makeAsset(const Loan& loan, int position)
    {
        const Date today(2025, 1, 1);
        // From the first of a month, adding months leads to the first of another, so no month-end
        // rule comes in.
        const Date maturity = today + boost::gregorian::months(loan.months);
        return MakeHandle<AssetBase>(AssetParts{
            .kind = loan.kind,
            .id = std::to_string(position),
            .notional = loan.notional,
            .maturity = maturity,
            .evaluationDate = today,
            .ratings = MakeHandle<CompRatings, ICompRatings>(loan.rating),
            .recovery = MakeHandle<GivenRecovery, Recovery>(loan.recovery),
            .defaultProbability = MakeHandle<GivenPD, CompDefaultProbability>(loan.pd),
            .pdMultiplier = MakeHandle<CompPDMltp, ICompPDMltp>(1.0),
            .amortisation = MakeHandle<AmoSchedule>(loan.schedule, ScheduleDates{today, today, maturity}),
            .ics = MakeHandle<CompICS>(),
            .issuer = MakeHandle<Issuer>(IssuerIdentity{.id = loan.issuer.value_or(position)}, loan.factors),
            .interest = {.rateBasis = loan.rateBasis, .margin = loan.margin, .floor = loan.floor}});
    }

    ValueTables values_;
    LabelTables labels_;
};

TEST_F(ProfileTest, ABandIncludesItsTopAndOnlyTheFirstRecoveryBandItsBottom)
{
    // The notionals add up to 32, which makes the shares exact binary fractions. No two selections
    // of 1, 2, 4, 8 and 17 have the same sum, so a share tells which loans are in a band.
    analyse({{.notional = 1, .months = 0, .pd = 0.0, .recovery = 0.0},
             {.notional = 2, .months = 1, .pd = 0.000049, .recovery = 0.1},
             {.notional = 4, .months = 12, .pd = 0.01004, .recovery = 0.105},
             {.notional = 8, .months = 13, .pd = 0.0101, .recovery = 0.2},
             {.notional = 17, .months = 400, .pd = 1.0, .recovery = 1.0}});

    // Month 0 has a band of its own, months 1 and 12 share the first year, and 13 opens the
    // second. 400 months are over 33 years but go to the last band, 30.
    EXPECT_THAT(rows(kLifeValue),
                IsSupersetOf({Pair(0, 1 / 32.0), Pair(1, 6 / 32.0), Pair(2, 8 / 32.0), Pair(30, 17 / 32.0)}));
    // Probabilities count to four decimals: 0.01004 is taken as 0.0100 and stays in band 1, 0.0101
    // goes to band 2, and 0.000049 comes to 0 and has no row, as 0 itself has none.
    EXPECT_THAT(rows(kPdValue), ElementsAre(Pair(1, 4 / 32.0), Pair(2, 8 / 32.0), Pair(100, 17 / 32.0)));
    // A recovery of 0 joins 0.1 in the lowest band, while 0.105 is past its top and joins 0.2.
    EXPECT_THAT(rows(kBaseRecoveryValue),
                ElementsAre(Pair(10, 3 / 32.0), Pair(20, 12 / 32.0), Pair(100, 17 / 32.0)));
}

TEST_F(ProfileTest, AShortPositionCountsInItsRowButNotInTheTotal)
{
    const auto retail = Named(FactorKind::Industry, "retail");
    analyse(
        {{.notional = 100, .pd = 0.01, .factors = {retail}},
         {.notional = 300, .pd = 0.03, .factors = {retail}},
         {.notional = 100, .pd = 0.05, .factors = {Named(FactorKind::Industry, "energy")}},
         {.notional = -100, .rating = "b", .pd = 0.07, .factors = {Named(FactorKind::Industry, "energy")}}});

    // The long positions make a total of 500, against which the short 100 is -0.2 and retail's 400
    // is 0.8.
    EXPECT_DOUBLE_EQ(rows(kRatingValue).at(rating::kB), -0.2);
    EXPECT_THAT(values(kIndustryValue), ElementsAre(0.0, 0.8));
    // Energy nets to a notional of 0, for which the mean is given as 0 rather than divided by it.
    // Retail has (100 * 0.01 + 300 * 0.03) / 400 = 0.025.
    EXPECT_THAT(values(kIndustryPd), ElementsAre(0.0, DoubleNear(0.025, 1e-12)));
    // The short position's 7 percent gets no row.
    EXPECT_THAT(rows(kPdValue), ElementsAre(Key(1), Key(3), Key(5)));
    EXPECT_EQ(rows(kOutstanding).at(0), 1.0) << "the run-off is measured against the net notional";
}

TEST_F(ProfileTest, TheFirstAssetNamesTheGroupAndMissingFactorsHaveFallbacks)
{
    const auto retail = Named(FactorKind::Industry, "retail");
    const auto france = Named(FactorKind::Country, "france");
    analyse(
        {{.factors = {retail, Named(FactorKind::IndustrySector, "shops"), france}},
         {.factors = {retail, Named(FactorKind::IndustrySector, "consumer"), france,
                      Named(FactorKind::Region, "europe")}},
         {.notional = 200, .kind = AssetKind::CorporateSme, .factors = {Named(FactorKind::Region, "asia")}}});

    EXPECT_THAT(labels(kIndustryLabel), ElementsAre("retail", "sme"));
    // The second retail loan says "consumer", but the group has its sector from the first.
    EXPECT_THAT(labels(kIndustrySectorLabel), ElementsAre("shops", "sme"));
    EXPECT_THAT(labels(kCountryLabel), ElementsAre("", "france"));
    // The group without a country sorts first and takes "asia" from its one loan. France keeps the
    // empty region of its first loan, although the second one names a region.
    EXPECT_THAT(labels(kCountryRegionLabel), ElementsAre("asia", ""));
    EXPECT_THAT(values(kCountryValue), ElementsAre(0.5, 0.5));
}

TEST_F(ProfileTest, TheCrossTableAddsUpByCountryAndSectorAndTakesASovereignForABank)
{
    const auto sovereign = MakeHandle<IndustryFactor, IFactor>(AssetKind::Corporate, "sovereign");
    const auto france = Named(FactorKind::Country, "france");
    std::vector<Loan> loans = {
        {.notional = 25, .rating = "b", .factors = {sovereign, france}},
        {.notional = 50, .rating = "a", .factors = {Named(FactorKind::Industry, "retail"), france}},
        {.notional = 25, .factors = {sovereign}}};
    analyse(loans);

    // The industry table still shows the sovereign under its own name; the cross table below puts
    // it under banking.
    EXPECT_THAT(labels(kIndustryLabel), ElementsAre("retail", "sovereign"));
    // Sectors come first within their country, with a row for each rating and then a sum. The
    // country's own rows follow under "xSum", and the sectors over all countries under "xx". The
    // third loan has no country and appears in none of them, so France sums to 75 and there is no
    // "bbb".
    EXPECT_THAT(labels(kCountrySectorLabel),
                ElementsAre("Banking and finance,France", "Banking and finance,France", "Retail,France",
                            "Retail,France", "xSum,France", "xSum,France", "xSum,France",
                            "xxBanking and finance,Sum", "xxBanking and finance,Sum", "xxRetail,Sum",
                            "xxRetail,Sum"));
    EXPECT_THAT(labels(kCountrySectorRatingLabel),
                ElementsAre("b", "Sum", "a", "Sum", "a", "b", "Sum", "b", "Sum", "a", "Sum"));
    EXPECT_THAT(values(kCountrySectorValue), ElementsAre(25, 25, 50, 50, 50, 25, 75, 25, 25, 50, 50));

    // A single loan of this kind is enough to leave the whole table empty.
    loans.front().kind = AssetKind::CorporateSme;
    analyse(loans);
    EXPECT_THAT(values(kCountrySectorValue), IsEmpty());
}

TEST_F(ProfileTest, ObligorsRankByTheirTotalThenByIdAndListEachAsset)
{
    analyse({{.notional = 10, .issuer = 7},
             {.notional = 50, .issuer = 9},
             {.notional = 99, .issuer = -1},
             {.notional = 45, .issuer = 7},
             {.notional = 50, .issuer = 8}});
    // Issuer 7 leads with 10 + 45 = 55, ahead of 8 and 9 with 50 each, where the lower id goes
    // first. The loan of issuer -1 is left out, though its 99 is the largest.
    EXPECT_THAT(labels(kTopObligorLabel), ElementsAre("0", "3", "4", "1"));
    // The amounts are those of the single assets, not the totals that set the order.
    EXPECT_THAT(values(kTopObligorValue), ElementsAre(10, 45, 50, 50));
}

TEST_F(ProfileTest, TwentyObligorsAreListedAndInAnSmePoolAllWithHalfAPercent)
{
    for (const auto& [kind, listed] : {std::pair{AssetKind::Corporate, 20}, {AssetKind::CorporateSme, 22}}) {
        // 20 * 49.25 + 4 + 5 + 6 is 1000, so the small loans hold 0.4, 0.5 and 0.6 percent. The
        // SME pool lists the last two besides the twenty, as exactly half a percent still counts.
        std::vector<Loan> loans(20, {.notional = 49.25, .kind = kind});
        for (const double notional : {4.0, 5.0, 6.0})
            loans.push_back({.notional = notional, .kind = kind});
        analyse(loans);
        EXPECT_THAT(values(kTopObligorValue), AllOf(SizeIs(listed), Not(Contains(4.0))));
    }
}

TEST_F(ProfileTest, MarginsAndFloorsFollowWhatIsOutstanding)
{
    // The notionals are 100, 100 and 200, so the outstanding shares below are parts of 400. Half
    // of the second loan is repaid in month 12 and the rest never.
    analyse({{.months = 24, .rateBasis = "Fixed", .margin = 0.02, .floor = 0.0},
             {.margin = 0.05, .floor = 0.03, .schedule = {{12, 0.5}}},
             {.notional = 200, .months = 6, .margin = 0.01}});

    // What falls due in a month still counts in that month. Month 24 has 100 of the first loan and
    // 50 of the second: 150 / 400 = 0.375, a margin of (2 + 2.5) / 150 and a floor of 1.5 / 150 =
    // 0.01. The floor is averaged over the floored loans alone: in month 6 that is 3 / 200, with
    // the third loan left out.
    const struct {
        int month;
        double outstanding, margin, flooredShare, floor;
    } cases[] = {
        {6, 1.0, 9.0 / 400, 0.5, 0.015},
        {12, 0.5, 7.0 / 200, 1.0, 0.015},
        {24, 0.375, 4.5 / 150, 1.0, 0.01},
        {25, 0.125, 0.05, 1.0, 0.03},
        // What a schedule never repays stays, past the maturity too.
        {360, 0.125, 0.05, 1.0, 0.03},
    };
    for (const auto& [month, outstanding, margin, flooredShare, floor] : cases) {
        SCOPED_TRACE(month);
        EXPECT_DOUBLE_EQ(rows(kFloatingOutstanding).at(month), outstanding);
        EXPECT_DOUBLE_EQ(rows(kFloatingMargin).at(month), margin);
        EXPECT_DOUBLE_EQ(rows(kFlooredShare).at(month), flooredShare);
        EXPECT_DOUBLE_EQ(rows(kFloor).at(month), floor);
    }
    // The loan with the basis "Fixed" counts among the floating ones here, where its margin of
    // 0.02 is part of the averages above.
    EXPECT_THAT(rows(kFixedOutstanding), IsEmpty());
    EXPECT_THAT(rows(kFixedMargin), IsEmpty());
}

} // namespace
} // namespace vkvr::test
