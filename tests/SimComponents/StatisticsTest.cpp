/*
 * Replays hand-written trials through the statistics components and checks their rates, quantiles,
 * counts, timing and convergence. hold() builds the portfolio, play() feeds it trials, and
 * resultOf() runs one component over them and returns its result. The fixture itself is the
 * TrialDefaults that the components ask who defaulted. Configuration and confidence tables live in
 * singletons and have to be set before the component that uses them is built.
 */
#include "SimComponents/ConfidenceIntervals.h"
#include "SimComponents/ConvergenceAnalysis.h"
#include "SimComponents/DefaultTimingDistributionStat.h"
#include "SimComponents/NumerOfDefaultsDistribution.h"
#include "support/SimulationTest.h"
#include "utils/InputError.h"
#include "utils/SimulationConfiguration.h"
#include "validation/ValidationManager.h"

namespace vkvr::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Plays trials in which the test says who defaults when.
class StatisticsTest : public SimulationTest, protected TrialDefaults {
protected:
    /// The month of default by asset.
    using Trial = std::map<std::size_t, int>;

    void hold(const std::vector<InternalAssetTerms>& loans, const InnerCdos& tranches = {},
              double life = 24.0)
    {
        InternalAssets assets;
        for (const InternalAssetTerms& terms : loans)
            assets.push_back(MakeHandle<AssetInternalCorp, AssetInternal>(terms));
        portfolio = MakeHandle<PortfolioInternal>(assets, tranches, life);
    }

    // The components get preTrial before the defaults are applied and postTrial after, in the
    // order given, so one that reads another must be listed after it.
    void play(const std::vector<SimulationComponent*>& components, const std::vector<Trial>& trials)
    {
        int index = 0;
        for (const Trial& trial : trials) {
            for (SimulationComponent* component : components)
                component->preTrial(index);
            defaulted_.clear();
            for (const auto& [asset, month] : trial) {
                portfolio->assets()[asset]->applyDefaultDraw(drawForMonth(month));
                defaulted_.push_back(portfolio->assets()[asset].get());
            }
            for (SimulationComponent* component : components)
                component->postTrial(index);
            ++index;
        }
    }

    template <class Component, class Result>
    Result resultOf(const std::vector<Trial>& trials)
    {
        Component component(*portfolio, *this);
        play({&component}, trials);
        // The result is copied out before the component and the temporary clone are gone; a result
        // of another class would throw.
        return dynamic_cast<const Result&>(*component.accumulate()->clone());
    }
    auto losses(const std::vector<Trial>& trials) { return resultOf<LossStat, LossStatResult>(trials); }
    auto counts(const std::vector<Trial>& trials)
    {
        return resultOf<NumerOfDefaultsDistribution, NumerOfDefaultsDistributionResult>(trials);
    }
    auto timing(const std::vector<Trial>& trials)
    {
        return resultOf<DefaultTimingDistributionStat, DefaultTimingDistributionStatResult>(trials);
    }

    // The span looks into defaulted_ and holds only until the next trial refills it.
    std::span<const AssetInternal* const> defaultedAssets() const override { return defaulted_; }

    Handle<PortfolioInternal> portfolio;

private:
    std::vector<const AssetInternal*> defaulted_;
};

TEST_F(StatisticsTest, RatesAreSharesOfTheNotionalAtEachLevelsOwnRecoveryAndConfidence)
{
    DoubleVector confidence(kRatingLevels, 0.5);
    confidence[rating::kAAA] = 0.99;
    setConfidenceTable(Double2DArray(30, confidence));
    auto secured = loan(0, 25.0);
    secured.recoveryRates[rating::kCCC] = 0.8;
    hold({secured, loan(1, 75.0)});

    auto result = losses({{}, {{0, 5}}});
    result.merge(losses({{{1, 5}}, {{0, 5}, {1, 5}}}));

    // The four trials default 0, 0.25, 0.75 and 1 of the notional. The loss is 0.6 of that at
    // "aaa", but the secured loan loses just 0.2 of its quarter at "ccc", hence 0.05.
    EXPECT_DOUBLE_EQ(result.meanDefaultRate(rating::kCCC), 0.5);
    EXPECT_DOUBLE_EQ(result.meanLossRate(rating::kAAA), 0.3);
    EXPECT_DOUBLE_EQ(result.meanLossRate(rating::kCCC), (0.05 + 0.45 + 0.5) / 4);
    // With four trials, 3 x 0.99 rounds up to rank 3 and answers one bucket above 0.75, while 3 x
    // 0.5 rounds up to rank 2 and answers one above 0.25.
    EXPECT_EQ(result.defaultRateAtCI(rating::kAAA), 0.7501);
    EXPECT_EQ(result.defaultRateAtCI(rating::kCCC), 0.2501);
    EXPECT_EQ(result.lossRateAtCI(rating::kAAA), 0.4501);
    EXPECT_EQ(result.lossRateAtCI(rating::kCCC), 0.0501);
    EXPECT_EQ(result.defaultDistribution(rating::kAAA).at(2500), 0.25);
    EXPECT_EQ(result.lossDistribution(rating::kAAA).at(1500), 0.25);
}

TEST_F(StatisticsTest, ATrancheDefaultsInFullAtTheLevelsAtWhichItLosesAnything)
{
    const auto tranche =
        MakeHandle<InnerCdo>(TrancheTerms{1, Date(2026, 1, 1), 10.0, 50.0}, Date(2025, 1, 1));
    auto member = loan(0, 60.0);
    member.recoveryRates[rating::kCCC] = 0.9;
    member.participations = {{tranche, 12, 50.0}};
    hold({member}, {tranche});

    // The pool loses 30 at "aaa" and 5 at "ccc"; in the second trial the tranche has matured by then.
    const auto result = losses({{{0, 12}}, {{0, 13}}});
    // The rates are shares of 100: the loan's 60 and the tranche's width of 40. At "aaa" the loan
    // loses 36 and the tranche 30 - 10 = 20, yet all 40 count as defaulted. At "ccc" the pool's 5
    // stays under the attachment of 10 and the tranche is untouched.
    EXPECT_DOUBLE_EQ(result.meanLossRate(rating::kAAA), (0.36 + 0.2 + 0.36) / 2);
    EXPECT_DOUBLE_EQ(result.meanDefaultRate(rating::kAAA), (1.0 + 0.6) / 2);
    EXPECT_DOUBLE_EQ(result.meanLossRate(rating::kCCC), 0.06);
    EXPECT_DOUBLE_EQ(result.meanDefaultRate(rating::kCCC), 0.6);
}

TEST_F(StatisticsTest, AShortPositionOrNoNotionalGivesRatesOfZero)
{
    // Loan 0 is -50 of a total of 50, a negative rate that lands in bucket 0. A total of 0 must
    // give a rate of 0 too, as 0 / 0 is not a number.
    hold({loan(0, -50.0), loan(1, 100.0)});
    EXPECT_EQ(losses({{{0, 5}}}).lossDistribution(0).at(0), 1.0);
    hold({loan(0, 0.0)});
    EXPECT_EQ(losses({{{0, 5}}}).defaultDistribution(0).at(0), 1.0);
}

TEST_F(StatisticsTest, AQueryBeyondTheLevelsWarnsAndAnswersNothing)
{
    hold({loan(0, 1.0)});
    const auto result = losses({{{0, 5}}, {{0, 5}}});
    EXPECT_EQ(result.lossRateAtCI(18), 0.0);
    EXPECT_EQ(result.meanDefaultRate(18), 0.0);
    EXPECT_TRUE(result.lossDistribution(18).empty());
    EXPECT_EQ(ValidationManager::instance().HighestPriority(), LM_WARNING);
    EXPECT_THAT(log(), HasSubstr("no appropriate default CI for rating level 18."));
    EXPECT_THAT(log(), HasSubstr("No default distribution for rating level 18."));
}

TEST_F(StatisticsTest, TheLifeChoosesTheConfidenceRowFromTheSecondToTheLast)
{
    Double2DArray rows;
    // Row r holds r / 10, so the returned value tells which row was read. The two surplus columns
    // check that the result is cut to the rating levels.
    for (int row = 0; row < 10; ++row)
        rows.emplace_back(kRatingLevels + 2, row / 10.0);
    setConfidenceTable(rows);
    // The life is rounded, then held between row 1 and the last: 1.49 gives 1, 2.5 gives 3 and 400
    // gives 9.
    for (const auto& [life, confidence] :
         {std::pair{0.0, 0.1}, {1.49, 0.1}, {2.5, 0.3}, {9.4, 0.9}, {400.0, 0.9}})
        EXPECT_EQ(GetConfidenceIntervals(ConfidenceHorizon(life)), DoubleVector(kRatingLevels, confidence))
            << life;

    hold({}, {}, 9.5);
    losses({});
    EXPECT_THAT(log(), HasSubstr("capping confidenceIntervals_ index lookup to 9 (from portfolioWam = 10)"));
}

TEST_F(StatisticsTest, AMissingOrShortConfidenceRowIsAnError)
{
    // A row's length is checked when that row is asked for: the short row 1 fails, yet row 2 still
    // works.
    setConfidenceTable({DoubleVector(18), DoubleVector(17), DoubleVector(18)});
    EXPECT_THAT([] { GetConfidenceIntervals(1); }, ThrowsMessage<InputError>(HasSubstr("has 17 values")));
    EXPECT_NO_THROW(GetConfidenceIntervals(2));
    StaticDataManager::instance().RemoveAll();
    EXPECT_THAT([] { GetConfidenceIntervals(1); }, ThrowsMessage<InputError>(HasSubstr("is missing")));
}

TEST_F(StatisticsTest, TheNumberOfDefaultsWeighsEachTaskByItsTrials)
{
    hold({loan(0, 1.0), loan(1, 1.0)});
    auto result = counts({});
    EXPECT_THAT(result.distribution(), ElementsAre(0.0, 0.0, 0.0));
    // Pooled over 1 + 3 trials, the two without defaults give 2 / 4. Averaging the shares of the
    // two tasks would give a third instead.
    result.merge(counts({{{0, 1}, {1, 1}}})).merge(counts({{}, {}, {{1, 1}}}));
    EXPECT_THAT(result.distribution(), ElementsAre(0.5, 0.25, 0.25));
}

TEST_F(StatisticsTest, TimingSumsTheNotionalByYearAndSkipsMonthZero)
{
    hold({loan(0, 10.0), loan(1, 30.0)});
    SimulationConfiguration::instance().defaultTimingYears = 3;
    // Months 1 and 12 belong to the first year, 10 + 10 = 20, and months 13 and 24 to the second,
    // 30 + 30 = 60. The default in month 0 adds nothing.
    auto result = timing({{{0, 1}, {1, 0}}, {{0, 12}, {1, 13}}});
    result.merge(timing({{{1, 24}}}));
    EXPECT_THAT(result.distribution(), ElementsAre(20.0, 60.0, 0.0));
    result.normalise();
    EXPECT_THAT(result.distribution(), ElementsAre(0.25, 0.75, 0.0));

    SimulationConfiguration::instance().defaultTimingYears = 1;
    // With one year configured, a default in month 24 is counted in the last year there is.
    EXPECT_THAT(timing({{{0, 1}, {1, 24}}}).distribution(), ElementsAre(40.0));
    auto empty = timing({{}});
    // Without defaults the total is 0, which normalise must not divide by.
    empty.normalise();
    EXPECT_THAT(empty.distribution(), ElementsAre(0.0));
}

TEST_F(StatisticsTest, ConvergenceTakesTheQuantileAndTheDeviationAtEachCheckpoint)
{
    hold({loan(0, 100.0)});
    SimulationConfiguration::instance().convergenceInterval = 2;
    LossStat lossStat(*portfolio, *this);
    ConvergenceAnalysis analysis(*portfolio, *this, lossStat, ConvergenceAnalysis::kConfiguredInterval);
    // Checkpoints fall at indexes 2 and 4, after three and five trials; index 0 gives none.
    // lossStat is listed first so that the trial is already counted when the analysis looks.
    play({&lossStat, &analysis}, {{}, {}, {{0, 1}}, {{0, 1}}, {{0, 1}}, {}});

    // A loss of 0.6 in one trial of three, then in three of five.
    const auto result = dynamic_cast<const ConvergenceAnalysisResult&>(*analysis.accumulate());
    EXPECT_THAT(result.values(), ElementsAre(0.0001, 0.6001));
    // For a share p of losing trials the deviation is 0.6 x sqrt(p(1 - p)): 1/3 x 2/3 = 2/9, then
    // 3/5 x 2/5 = 6/25.
    EXPECT_THAT(result.standardDeviations(), ElementsAre(DoubleNear(0.6 * std::sqrt(2.0 / 9), 1e-12),
                                                         DoubleNear(0.6 * std::sqrt(6.0 / 25), 1e-12)));
}

TEST_F(StatisticsTest, ResultsOfDifferentClassesDoNotMerge)
{
    hold({loan(0, 1.0)});
    EXPECT_THROW(losses({}).merge(counts({})), std::bad_cast);
    EXPECT_THROW(counts({}).merge(timing({})), std::bad_cast);
    EXPECT_THROW(timing({}).merge(losses({})), std::bad_cast);
    EXPECT_THROW(ConvergenceAnalysisResult({}, {}).merge(losses({})), std::bad_cast);
    EXPECT_THAT(log(), HasSubstr("Unexpected SimulationComponentResult type"));
}

} // namespace
} // namespace vkvr::test
