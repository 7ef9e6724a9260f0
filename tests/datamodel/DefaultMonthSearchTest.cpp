#include "Deals.h"
#include "datamodel/PortfolioInternal.h"
#include "support/ExportTest.h"
#include "support/ModelTest.h"

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <set>

namespace vkvr::test {
namespace {

/// The bisection as the model defines it, one step at a time: the first month up to the last whose threshold
/// lies above the draw, on a curve of any shape.
int PlainBisection(const Curve& thresholds, int lastMonth, double draw)
{
    if (thresholds[0] > draw)
        return 0;
    int low = 0;
    int high = lastMonth;
    while (high - low > 1) {
        const int middle = std::min((low + high) / 2, lastMonth);
        (thresholds[middle] > draw ? high : low) = middle;
    }
    return high;
}

/// Each threshold, the numbers on either side of it, and the ends.
std::vector<double> DrawsThatMatter(const Curve& thresholds)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    std::vector<double> draws{-kInfinity, kInfinity};
    for (const double threshold : thresholds.values())
        for (const double draw :
             {std::nextafter(threshold, -kInfinity), threshold, std::nextafter(threshold, kInfinity)})
            draws.push_back(draw);
    return draws;
}

/// Counts through every combination of digits below `base`; false after the last.
bool NextCombination(std::vector<std::size_t>& digits, std::size_t base)
{
    for (std::size_t& digit : digits) {
        if (++digit < base)
            return true;
        digit = 0;
    }
    return false;
}

/// One failure at most for each curve, with the first draw whose months differ.
void ExpectSameMonths(const Curve& thresholds, int lastMonth)
{
    const Curve counted = CountedThresholds(thresholds, lastMonth);
    const DefaultMonthSearch search(counted, static_cast<unsigned>(lastMonth));
    for (const double draw : DrawsThatMatter(thresholds)) {
        const int plain = PlainBisection(thresholds, lastMonth, draw);
        if (search.monthOf(draw) != plain) {
            ADD_FAILURE() << "draw " << draw << ", last month " << lastMonth << ", "
                          << thresholds.values().size() << " months: not month " << plain;
            return;
        }
    }
}

class DefaultMonthSearchTest : public ModelTest {
protected:
    /// Every curve of the deal, once for each term with which an asset searches it.
    std::size_t expectSameMonthsForEveryAssetOf(const std::string& deal)
    {
        const Handle<Portfolio> portfolio = buildPortfolio(deal);
        if (portfolio.null()) {
            ADD_FAILURE() << "the deal builds no portfolio";
            return 0;
        }
        std::set<std::pair<const double*, int>> compared;
        const Handle<PortfolioInternal> simulated = portfolio->createPortfolioInternal();
        for (const auto& asset : simulated->assets()) {
            const Curve& thresholds = asset->getDefaultThresholds();
            if (compared.emplace(thresholds.values().data(), asset->getSimulationTerm()).second)
                ExpectSameMonths(thresholds, asset->getSimulationTerm());
            if (asset->isTimeDependent())
                expectTheAssetSearchesAlike(*asset);
        }
        return compared.size();
    }

    /// Through the asset's own search and term, as a trial searches: at each threshold up to the term and
    /// just below it.
    static void expectTheAssetSearchesAlike(const AssetInternal& asset)
    {
        const Curve& thresholds = asset.getDefaultThresholds();
        const int lastMonth = asset.getSimulationTerm();
        const auto months = std::min<std::size_t>(thresholds.values().size(), lastMonth + 1);
        for (std::size_t month = 0; month < months; ++month) {
            const double threshold = thresholds[static_cast<int>(month)];
            for (const double draw : {threshold, std::nextafter(threshold, -HUGE_VAL)}) {
                const int plain = PlainBisection(thresholds, lastMonth, draw);
                if (asset.defaultMonthOf(draw) != plain) {
                    ADD_FAILURE() << "an asset with last month " << lastMonth << " at draw " << draw
                                  << ": not month " << plain;
                    return;
                }
            }
        }
    }

    static std::string benchmarkDeal(bench::Pool pool, int loans)
    {
        return ReadText(bench::Provide({.pool = pool, .loans = loans}) + ".xml");
    }
};

TEST_F(DefaultMonthSearchTest, FindsTheMonthOfThePlainBisectionOnEveryCurveOfTheExamples)
{
    for (const char* name : {"corporate", "mixed", "project_finance", "sme", "structured_finance"})
        EXPECT_GT(expectSameMonthsForEveryAssetOf(Example(name)), 0U) << name;
    // The homes' valuations change the recoveries, not the curves.
    std::string residential = Example("residential");
    for (std::size_t at = 0; (at = residential.find("v=\"RES\"", at)) != std::string::npos;)
        residential.replace(at, 7, "v=\"CSH\"");
    EXPECT_GT(expectSameMonthsForEveryAssetOf(residential), 0U);
}

TEST_F(DefaultMonthSearchTest, FindsTheMonthOfThePlainBisectionOnEveryCurveOfTheBenchmark)
{
    EXPECT_GT(expectSameMonthsForEveryAssetOf(benchmarkDeal(bench::Pool::Corporate, 300)), 10U);
    EXPECT_GT(expectSameMonthsForEveryAssetOf(benchmarkDeal(bench::Pool::StressedSme, 20'000)), 1'000U);
}

/// The smaller SME deals of the benchmark are its first loans.
TEST_F(DefaultMonthSearchTest, FindsTheMonthOfThePlainBisectionOnEveryCurveOfTheLargestBenchmarkDeal)
{
    EXPECT_GT(expectSameMonthsForEveryAssetOf(benchmarkDeal(bench::Pool::Sme, 100'000)), 1'000U);
}

/// Rising in steps, flat for stretches, capped from some month on, sometimes falling back, and shorter or
/// longer than the search.
Curve RandomCurve(std::mt19937& engine, int lastMonth)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto months = std::uniform_int_distribution<int>(1, lastMonth + 6)(engine);
    const bool mayFall = unit(engine) < 0.2;
    std::vector<double> values{-5.0 + unit(engine)};
    bool capped = false;
    while (std::ssize(values) < months) {
        const double shape = unit(engine);
        capped = capped || shape < 0.02;
        double next = values.back();
        if (!capped && shape > 0.3)
            next += mayFall && shape > 0.9 ? -unit(engine) : 0.1 * unit(engine);
        values.push_back(next);
    }
    return Curve(values);
}

TEST_F(DefaultMonthSearchTest, FindsTheMonthOfThePlainBisectionOnRandomCurvesOfAnyShape)
{
    std::mt19937 engine;
    std::uniform_int_distribution<int> lastMonths(0, kMaxTermMonths);
    for (int curve = 0; curve < 3'000; ++curve) {
        const int lastMonth = lastMonths(engine);
        ExpectSameMonths(RandomCurve(engine, lastMonth), lastMonth);
    }
    // Terms shorter than the evenly spaced thresholds.
    for (int lastMonth = 0; lastMonth < 9; ++lastMonth)
        ExpectSameMonths(Curve(std::vector<double>{-3.0, -2.0, -2.0, -1.0, -1.0, -1.0, 0.5, 0.5, 2.0}),
                         lastMonth);
}

/// The bisection takes every threshold that is not above the draw as survived, nan among them.
TEST_F(DefaultMonthSearchTest, FindsTheMonthOfThePlainBisectionOnEveryShortCurveOfSpecialValues)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::array values{std::nan(""), -kInfinity, -1.0, 0.0, 1.0, kInfinity};
    for (int months = 1; months <= 4; ++months) {
        std::vector<std::size_t> digits(static_cast<std::size_t>(months), 0);
        do {
            std::vector<double> curve;
            for (const std::size_t digit : digits)
                curve.push_back(values[digit]);
            for (int lastMonth = 0; lastMonth <= months + 1; ++lastMonth)
                ExpectSameMonths(Curve(curve), lastMonth);
        } while (NextCombination(digits, values.size()));
    }
}

} // namespace
} // namespace vkvr::test
