/*
 * Simulates a pool of 40 like loans from end to end and checks the statistics, the split into
 * tasks, the progress reports and the ways a run can fail. SetUp() builds the pool; simulate()
 * writes the trial and thread counts into the shared configuration and runs a manager on the pool,
 * and expectFailure() looks for a text in what such a run throws. One test holds the figures
 * against an exact distribution, while others compare runs with one another or read the log.
 */
#include "SimComponents/ConvergenceAnalysis.h"
#include "SimComponents/DefaultTimingDistributionStat.h"
#include "SimComponents/NumerOfDefaultsDistribution.h"
#include "simulation/LocalSimulationManager.h"
#include "staticdata/StaticDataManager.h"
#include "support/BinomialMixture.h"
#include "support/ModelTest.h"
#include "support/SmallDeal.h"
#include "validation/ValidationManager.h"

#include <pthread.h>

#include <numeric>

namespace vkvr::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr int kLoans = 40;

// Filled by Record and emptied by SetUp(), so that a test does not see the reports of the one
// before.
std::vector<int> reports;

bool Record(int percent)
{
    reports.push_back(percent);
    // True lets the run go on; false would cancel it.
    return true;
}

class SimulationManagerTest : public ModelTest {
protected:
    void SetUp() override
    {
        reports.clear();
        pool = buildPortfolio(SmallDeal(HomogeneousPool(kLoans, "b")));
        // A fatal failure in SetUp() keeps the test's body from running on a null pool.
        ASSERT_FALSE(pool.null()) << log();
    }

    Handle<SimulationResultSet> simulate(int trials, int threads, ProgressCallback progress = nullptr)
    {
        // The configuration is a shared instance, so these two values stay set after the run.
        settings.numberOfTrials = trials;
        settings.threadCount = threads;
        return LocalSimulationManager(progress, pool).run();
    }

    void expectFailure(std::string_view text, int trials = 100, int threads = 2,
                       ProgressCallback progress = nullptr)
    {
        EXPECT_THAT([&] { simulate(trials, threads, progress); },
                    ThrowsMessage<std::exception>(HasSubstr(text)));
    }

    /// Without the eight debug lines of every trial.
    static LogScope quietLog() { return {"quiet.log", LM_INFO | LM_WARNING | LM_ERROR}; }

    SimulationConfiguration& settings = SimulationConfiguration::instance();
    Handle<Portfolio> pool;
};

TEST_F(SimulationManagerTest, AHomogeneousPoolFollowsTheBinomialMixture)
{
    const LogScope quiet = quietLog();
    const AssetBase& loan = *pool->currentAssets().front();
    // Issuers with the same loadings are correlated by the sum of the squares: loadings of 0.5 and
    // 0.3 would give 0.34.
    double correlation = 0.0;
    for (const auto& factor : loan.getIssuer()->getFactors())
        correlation += factor->getLoading() * factor->getLoading();
    // With hardly any correlation the mixture would be close to a plain binomial, and an error in
    // the common factors could go unseen.
    ASSERT_GT(correlation, 0.1);
    const DoubleVector exact = BinomialMixture(kLoans, loan.getMaturityPD(), correlation);
    DoubleVector exactCdf(exact.size());
    std::partial_sum(exact.begin(), exact.end(), exactCdf.begin());

    constexpr int kTrials = 400'000;
    const auto tolerance = [](double share) { return SamplingError(share, kTrials); };
    const DoubleVector confidence =
        StaticDataManager::instance().GetDouble2DArray(table::kConfidenceIntervals)[60];

    // One task alone, then four whose results have to be merged: both must meet the same exact
    // figures.
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        const auto results = simulate(kTrials, threads);
        const LossStatResult& losses = *results->find<LossStatResult>();
        const DoubleVector& counts = results->find<NumerOfDefaultsDistributionResult>()->distribution();
        const DoubleVector rates = losses.defaultDistribution(rating::kAAA);
        for (std::size_t k = 0; k <= kLoans; ++k) {
            EXPECT_NEAR(counts.at(k), exact[k], tolerance(exact[k])) << k << " defaults";
            // Default rates are counted in ten-thousandths: 3 of 40 loans are 7.5 percent, which
            // is cell 750.
            EXPECT_DOUBLE_EQ(rates.at(k * 10'000 / kLoans), counts[k]);
        }

        for (unsigned level = 0; level < kRatingLevels; ++level) {
            const double severity = 1.0 - loan.getRecovery()->getRates()[level];
            EXPECT_NEAR(losses.meanDefaultRate(level), loan.getMaturityPD(), 0.001);
            EXPECT_NEAR(losses.meanLossRate(level), loan.getMaturityPD() * severity, 0.001);

            // The quantile is the step of the exact distribution function that passes the confidence level.
            const auto defaults =
                static_cast<std::size_t>(std::lround(losses.defaultRateAtCI(level) * kLoans));
            EXPECT_GE(exactCdf.at(defaults), confidence[level] - tolerance(confidence[level])) << level;
            // Needs at least one default at the confidence level, as 0 - 1 would wrap around and
            // at() would throw.
            EXPECT_LE(exactCdf.at(defaults - 1), confidence[level] + tolerance(confidence[level])) << level;
            // The loss rate is expected one step of 0.0001 above the plain product, give or take
            // half a step. At a severity of 0.6, 10 of 40 defaults make 0.15 and so 0.1501.
            EXPECT_NEAR(losses.lossRateAtCI(level), severity * defaults / kLoans + 0.0001, 0.000051);
        }
    }
}

TEST_F(SimulationManagerTest, TheSameThreadCountGivesTheSameResultsAndEachTaskItsOwnStream)
{
    const LogScope quiet = quietLog();
    // These two choices bring the results from two to four.
    settings.AddOutputChoice(Statistic::DefaultTiming);
    settings.AddOutputChoice(Statistic::Convergence);
    settings.convergenceInterval = 100;
    // 1000 trials for each of the eight tasks, the size of the single run at the end.
    const auto first = simulate(8000, 8);
    const auto second = simulate(8000, 8);

    ASSERT_EQ(first->results().size(), 4U);
    for (std::size_t position = 0; position < 4; ++position)
        EXPECT_TRUE(*first->results()[position] == *second->results()[position]) << position;
    EXPECT_EQ(first->find<ConvergenceAnalysisResult>()->values().size(), 9U);
    EXPECT_EQ(first->find<DefaultTimingDistributionStatResult>()->distribution().size(), 30U);

    // Eight tasks on one stream would give the shares of a single task.
    EXPECT_FALSE(*first->results()[1] == *simulate(1000, 1)->results()[1]);
}

TEST_F(SimulationManagerTest, TheLastTaskTakesTheTrialsThatAreLeftOver)
{
    // 100 / 3 is 33 with 1 left over, which makes tasks of 33, 33 and 34.
    simulate(100, 3);
    // Asked for twice in one expression, since a plain search would be content with a single such
    // task.
    EXPECT_THAT(log(), ContainsRegex("for 33 trials.*for 33 trials"));
    EXPECT_THAT(log(), HasSubstr("for 34 trials"));

    // All three trials fall to the last of 25 tasks, which has to name itself.
    simulate(3, 25);
    EXPECT_THAT(log(), ContainsRegex("'SimulationTask_[0-9]+' for 3 trials"));
    EXPECT_THAT(log(), ContainsRegex("\\(SimulationTask_[0-9]+\\) is exiting"));
}

TEST_F(SimulationManagerTest, WithoutAThreadCountTheEnvironmentDecides)
{
    setenv("POC_NTHREADS", "3", 1);
    simulate(10, 2);
    // Has to come before the next run, which logs this very line.
    EXPECT_THAT(log(), Not(HasSubstr("Processing with 3 SimulationTask threads")));
    simulate(10, 0);
    EXPECT_THAT(log(), HasSubstr("Processing with 3 SimulationTask threads"));
    setenv("POC_NTHREADS", "many", 1);
    expectFailure("at least 1 thread", 10, 0);
    // The environment belongs to the process, so the value would reach later tests too.
    unsetenv("POC_NTHREADS");
}

TEST_F(SimulationManagerTest, ReportsEachPercentOrEachTrialButTheFirst)
{
    const LogScope quiet = quietLog();
    std::vector<int> everyPercent(100);
    std::iota(everyPercent.begin(), everyPercent.end(), 0);
    // One report every 10 trials: 0 with the first trial, 99 with the 991st, and no 100.
    simulate(1000, 1, Record);
    // The exchange also empties the list for the next run.
    EXPECT_EQ(std::exchange(reports, {}), everyPercent);

    simulate(4, 1, Record);
    // With so few trials the report is the share done: 2 of 4 is 50. The 25 of the first trial is
    // left out.
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(50, 75, 100));

    simulate(80'000, 8, Record);
    // Eight threads must give one rising series together; a series for each task would repeat the
    // 0.
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_EQ(std::ranges::count(reports, 0), 1);
    EXPECT_EQ(reports.back(), 99);
}

TEST_F(SimulationManagerTest, ACancelledRunHoldsExactlyTheTrialsDoneSoFar)
{
    const LogScope quiet = quietLog();
    // Reports come every 10 trials from the first on, so the 5 comes with the 51st. That trial
    // still counts, hence the 51 of the run it is compared with.
    const auto cancelled = simulate(1000, 1, [](int percent) { return percent < 5; });
    const auto shortRun = simulate(51, 1);
    for (const std::size_t position : {0, 1})
        EXPECT_TRUE(*cancelled->results()[position] == *shortRun->results()[position]);
}

// Runs of this many trials end within the test's time only if every task is stopped.
constexpr int kEndlessTrials = std::numeric_limits<int>::max();

TEST_F(SimulationManagerTest, CancellingStopsEveryThread)
{
    const LogScope quiet = quietLog();
    const auto results = simulate(kEndlessTrials, 8, [](int) { return false; });
    const DoubleVector& shares = results->find<NumerOfDefaultsDistributionResult>()->distribution();
    // The shares are taken of the trials done, not of those asked for, so they add up to 1 even
    // here.
    EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), 1.0, 1e-12);
}

TEST_F(SimulationManagerTest, AnExceptionOnOneThreadStopsThemAllAndFailsTheRun)
{
    const LogScope quiet = quietLog();
    expectFailure("callback threw an exception: no screen", kEndlessTrials, 8,
                  [](int) -> bool { throw std::logic_error("no screen"); });
    // An int has no message, so the fixed text is what remains to report.
    expectFailure("callback threw an exception", kEndlessTrials, 8, [](int) -> bool { throw 42; });
}

TEST_F(SimulationManagerTest, AThreadThatCannotStartFailsTheRun)
{
    pthread_attr_t usual;
    pthread_attr_t impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // No address space has room for a stack of 2^60 bytes, so starting a thread with these
    // attributes fails.
    pthread_attr_setstacksize(&impossible, std::size_t{1} << 60);
    pthread_setattr_default_np(&impossible);
    expectFailure("thread cannot be started");
    // The default attributes hold for the whole process, so threads of later tests would fail as
    // well.
    pthread_setattr_default_np(&usual);
}

TEST_F(SimulationManagerTest, RefusesToStartWhatCannotGiveResults)
{
    expectFailure("NumTrials", 0);
    expectFailure("NumTrials", -5);

    FileGeneralError("no sovereign");
    expectFailure("while the simulation was set up");
    // With this error still on file, the next run could fail for it instead of for the missing
    // table.
    ValidationManager::instance().ClearMessages();

    StaticDataManager::instance().Remove(table::kConfidenceIntervals);
    expectFailure(table::kConfidenceIntervals);
}

} // namespace
} // namespace vkvr::test
