/*
 * Runs single trials of the default metric on latent values chosen by the test, and compares the
 * recorded defaults by asset, month, notional and loss. A test adds its assets, then calls
 * trial(), which builds the portfolio and the metric when there is none yet and otherwise goes on
 * with them, so anything that lingers from one trial can show in the next. After each trial the
 * metric's own sums are checked against its records.
 */
#include "simulation/DefaultMetric.h"
#include "support/SimulationTest.h"

#include <random>

namespace vkvr::test {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Above the thresholds of the loans used here, so the issuer does not default.
constexpr double kSurvives = 1.0;

struct GivenDraws : Correlation {
    explicit GivenDraws(const DoubleVector& values) : latent(values) {}
    std::span<const double> draw() override { return latent; }

    // A reference, so that a draw gives what the fixture last assigned. The vector must outlive
    // this object.
    const DoubleVector& latent;
};

class DefaultMetricTest : public SimulationTest {
protected:
    /// The asset's position, the month, the notional at default and the loss at "aaa".
    using Default = std::tuple<long, int, double, double>;

    template <class Asset, class... Arguments>
    void add(const InternalAssetTerms& terms, const Arguments&... arguments)
    {
        // The order of these calls gives the positions by which the expected defaults name their
        // assets.
        assets_.push_back(MakeHandle<Asset, AssetInternal>(terms, arguments...));
    }

    /// With its sovereign it has half its notional at stake, and recovers a tenth of that.
    void addProject(InternalAssetTerms terms, AssetKind kind = AssetKind::ProjectFinance)
    {
        terms.kind = kind;
        terms.timeDependent = false;
        // A notional of 100 puts 50 at stake, of which 5 come back and 45 are lost.
        add<AssetInternalPF>(terms, atEveryLevel(0.1), 0.5);
    }

    /// From the next trial on, the metric simulates copies of the assets as they stand; gives the originals.
    InternalAssets useCopies()
    {
        InternalAssets originals = assets_;
        for (Handle<AssetInternal>& asset : assets_)
            asset = asset->clone();
        // Otherwise trial() would go on with the metric that was built on the originals.
        metric_.reset();
        return originals;
    }

    /// One latent value per issuer.
    std::vector<Default> trial(const DoubleVector& latent)
    {
        // Assets have to be added before the first trial, as later calls do not build the
        // portfolio again.
        if (metric_.null()) {
            portfolio_ = MakeHandle<PortfolioInternal>(assets_, InnerCdos{}, 24.0);
            metric_ = MakeHandle<SinglePeriodDefaultMetric>(*portfolio_,
                                                            MakeHandle<GivenDraws, Correlation>(latent_));
        }
        latent_ = latent;
        metric_->DetermineRatings(0);
        expectTheSumsOfTheRecords(*metric_);
        std::vector<Default> defaults;
        // Found by address, so a copy is not taken for its original; an asset that is not in the
        // list would get the position one past the end.
        for (const AssetInternal* asset : metric_->defaultedAssets())
            defaults.emplace_back(
                std::ranges::find(assets_, asset, &Handle<AssetInternal>::get) - assets_.begin(),
                asset->defaultPeriod(), asset->getNotionalAtDefault(), asset->getLossVector()[0]);
        return defaults;
    }

    /// The metric sums the amounts as it records the defaults; a statistic that summed the records in their
    /// order would find the same, to the last bit.
    static void expectTheSumsOfTheRecords(const SinglePeriodDefaultMetric& metric)
    {
        DefaultedAmounts records;
        for (const AssetInternal* asset : metric.defaultedAssets()) {
            records.notional += asset->getNotionalAtDefault();
            const LevelVector losses = asset->getLossVector();
            for (std::size_t level = 0; level < kRatingLevels; ++level)
                records.lost[level] += losses[level];
        }
        const DefaultedAmounts summed = metric.defaultedAmounts();
        EXPECT_EQ(summed.notional, records.notional);
        EXPECT_EQ(summed.lost, records.lost);
    }

    static auto is(long asset, int month, double notional, double loss)
    {
        return FieldsAre(asset, month, DoubleEq(notional), DoubleEq(loss));
    }

private:
    InternalAssets assets_;
    // GivenDraws refers to this vector, which is declared before the metric and so destroyed after
    // it.
    DoubleVector latent_;
    Handle<PortfolioInternal> portfolio_;
    Handle<SinglePeriodDefaultMetric> metric_;
};

TEST_F(DefaultMetricTest, AnAssetDefaultsWhenItsIssuersValueIsStrictlyBelowItsThreshold)
{
    auto alreadyInDefault = loan(9, 40.0);
    alreadyInDefault.rating = rating::kDefault;
    auto untimed = loan(7, 30.0);
    untimed.timeDependent = false;
    for (const auto& terms : {loan(7, 10.0), loan(3, 20.0), untimed, alreadyInDefault})
        add<AssetInternalCorp>(terms);

    // The values go to the issuers in ascending order of their ids: 0.0 to 3, the draw for month 5
    // to 7, and 8.0 to 9. Issuer 3 sits right on its threshold and survives. Issuer 7 takes down
    // both its loans, the untimed one in month 24. What is already in default counts from month 0,
    // however high its draw. Of a notional of 10, 6 are lost.
    EXPECT_THAT(trial({0.0, drawForMonth(5), 8.0}),
                ElementsAre(is(0, 5, 10, 6), is(2, 24, 30, 18), is(3, 0, 40, 24)));
    // The least bit below 0 is enough for issuer 3.
    EXPECT_THAT(trial({-1e-300, kSurvives, -1.0}), ElementsAre(is(1, 24, 20, 12), is(3, 0, 40, 24)));
}

TEST_F(DefaultMetricTest, AnEmptyPortfolioHasNoDefaults)
{
    EXPECT_THAT(trial({}), IsEmpty());
}

TEST_F(DefaultMetricTest, FindsTheMonthsOfManyDefaultsWithDifferentTerms)
{
    constexpr int kLoans = 150;
    const auto termOf = [](int issuer) { return issuer % 25; };
    // Sums of these notionals round, so that they also show the order in which the defaults are summed.
    const auto notionalOf = [](int issuer) { return 100.0 / (issuer + 3); };
    for (int issuer = 0; issuer < kLoans; ++issuer) {
        auto terms = loan(issuer, notionalOf(issuer));
        terms.simulationTerm = termOf(issuer);
        // Months 0 to 2 stand at the full notional; the last value, a half, holds from month 3 on.
        terms.curves.outstanding = Curve(DoubleVector{1.0, 1.0, 1.0, 0.5});
        add<AssetInternalCorp>(terms);
    }

    // A fixed seed, so that a failure can be repeated.
    std::minstd_rand choice(1);
    for (int repeat = 0; repeat < 100; ++repeat) {
        DoubleVector latent;
        std::vector<Default> expected;
        for (int issuer = 0; issuer < kLoans; ++issuer) {
            // 0 to 25. The terms end at 24 or before, so a draw for month 25 is a default for none
            // of the loans.
            const auto month = static_cast<int>(choice() % 26);
            latent.push_back(drawForMonth(month));
            const double outstanding = notionalOf(issuer) * (month < 3 ? 1.0 : 0.5);
            if (month <= termOf(issuer))
                expected.emplace_back(issuer, month, outstanding, 0.6 * outstanding);
        }
        ASSERT_EQ(trial(latent), expected);
    }
}

TEST_F(DefaultMetricTest, ADefaultWithoutRecoveryDoesNotLingerIntoTheNextTrial)
{
    auto tranche = loan(0, 100.0);
    tranche.timeDependent = false;
    // Below 0 the tranche defaults, and below -1 it recovers nothing as well: -1.5 loses the whole
    // 100, -0.5 loses 60. Had the first trial's mark stayed, the second would lose 100 too.
    tranche.curves.zeroRecoveryThresholds = Curve::flat(-1.0);
    add<AssetInternal>(tranche);

    EXPECT_THAT(trial({-1.5}), ElementsAre(is(0, 24, 100, 100)));
    EXPECT_THAT(trial({-0.5}), ElementsAre(is(0, 24, 100, 60)));
}

TEST_F(DefaultMetricTest, AProjectGoesDownWithItsSovereignWithinItsTerm)
{
    auto project = loan(0, 100.0);
    project.simulationTerm = 12;
    addProject(project);
    add<AssetInternalCorp>(loan(1, 10.0));
    addProject(loan(2, 100.0, "italy"));
    // The companion's own default has no amount, but it takes down the project that shares its
    // country.
    addProject(loan(3, 0.0), AssetKind::SovereignCompanion);

    // Month 12 is still within the project's term. The project in Italy and the corporate loan do
    // not follow this sovereign.
    EXPECT_THAT(trial({kSurvives, drawForMonth(2), kSurvives, drawForMonth(12)}),
                ElementsAre(is(0, 12, 50, 45), is(1, 2, 10, 6), is(3, 12, 0, 0)));
    // One month past the project's term, the sovereign goes down alone.
    EXPECT_THAT(trial({kSurvives, kSurvives, kSurvives, drawForMonth(13)}), ElementsAre(is(3, 13, 0, 0)));
    // Hit twice, it is listed once, in its own month and with the larger loss.
    EXPECT_THAT(trial({drawForMonth(7), kSurvives, kSurvives, drawForMonth(3)}),
                ElementsAre(is(0, 7, 100, 60), is(3, 3, 0, 0)));
    // Neither record of that trial counts in the next.
    EXPECT_THAT(trial({kSurvives, drawForMonth(2), kSurvives, kSurvives}), ElementsAre(is(1, 2, 10, 6)));
    // Hit by its sovereign, then on its own account: the halved stake must not carry over into the
    // trial after it.
    EXPECT_THAT(trial({kSurvives, kSurvives, kSurvives, drawForMonth(4)}),
                ElementsAre(is(0, 4, 50, 45), is(3, 4, 0, 0)));
    EXPECT_THAT(trial({drawForMonth(9), kSurvives, kSurvives, kSurvives}), ElementsAre(is(0, 9, 100, 60)));
}

TEST_F(DefaultMetricTest, ACopyOfAnAssetRecordsItsDefaultsAsTheAssetDoesAndKeepsThemToItself)
{
    auto project = loan(0, 100.0);
    project.simulationTerm = 12;
    addProject(project);
    auto tranche = loan(1, 100.0);
    tranche.timeDependent = false;
    tranche.curves.zeroRecoveryThresholds = Curve::flat(-1.0);
    add<AssetInternal>(tranche);
    add<AssetInternalCorp>(loan(2, 10.0));
    addProject(loan(3, 0.0), AssetKind::SovereignCompanion);
    // Hit twice, then only by its sovereign; without recovery, then with.
    const std::vector<DoubleVector> trials{{drawForMonth(7), -1.5, drawForMonth(2), drawForMonth(3)},
                                           {kSurvives, -0.5, kSurvives, drawForMonth(4)}};
    std::vector<std::vector<Default>> ofTheOriginals;
    for (const DoubleVector& latent : trials)
        ofTheOriginals.push_back(trial(latent));
    ASSERT_THAT(ofTheOriginals[1], ElementsAre(is(0, 4, 50, 45), is(1, 24, 100, 60), is(3, 4, 0, 0)));

    // The copies are made after the second trial and so of assets that hold its records; they then
    // run the trials in reverse order.
    const InternalAssets originals = useCopies();
    EXPECT_EQ(trial(trials[1]), ofTheOriginals[1]);
    EXPECT_EQ(trial(trials[0]), ofTheOriginals[0]);
    // The copies ran the first trial last, with month 7 and losses of 60 and 100. The originals
    // must still show the second.
    EXPECT_THAT(std::make_tuple(originals[0]->defaultPeriod(), originals[0]->getLossVector()[0],
                                originals[1]->getLossVector()[0]),
                FieldsAre(4, DoubleEq(45), DoubleEq(60)));
}

} // namespace
} // namespace vkvr::test
