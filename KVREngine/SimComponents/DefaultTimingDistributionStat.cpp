/*
 * Builds a histogram of defaulted notional by year of default. postTrial adds each trial's
 * defaults to running amounts, and accumulate copies these into a result. Results of several tasks
 * are merged as plain amounts, and normalise can then turn the totals into shares.
 */
#include "SimComponents/DefaultTimingDistributionStat.h"

#include "utils/SimulationConfiguration.h"

#include <cmath>
#include <numeric>

namespace vkvr {
namespace {

constexpr double kEqualWithin = 1e-6;

} // namespace

// Merge first and normalise last: shares no longer carry the size of their totals, so merging them
// would give each task the same weight.
void DefaultTimingDistributionStatResult::normalise()
{
    const double total = std::accumulate(distribution_.begin(), distribution_.end(), 0.0);
    if (total > 0.0)
        for (double& amount : distribution_)
            amount /= total;
}

DefaultTimingDistributionStatResult&
DefaultTimingDistributionStatResult::merge(const SimulationComponentResult& other)
{
    const DoubleVector& amounts = as<DefaultTimingDistributionStatResult>(other).distribution_;
    // Pairs the years by index and stops at the shorter vector, so both results should cover the
    // same number of years.
    std::ranges::transform(distribution_, amounts, distribution_.begin(), std::plus());
    return *this;
}

void DefaultTimingDistributionStatResult::print() const
{
    VKVR_LOG(LM_DEBUG, "%M %I+++ DEFAULT TIMINGS STAT RESULT BEGIN +++\n");
    VKVR_LOG(LM_DEBUG, "%M %I Default Timing Distribution\n");
    for (const double value : distribution_)
        VKVR_LOG(LM_DEBUG, "%M %I  %.2f%%\n", value);
    VKVR_LOG(LM_DEBUG, "%M %I+++ DEFAULT TIMINGS  STAT  RESULT END +++\n");
}

Handle<SimulationComponentResult> DefaultTimingDistributionStatResult::clone() const
{
    return MakeHandle<DefaultTimingDistributionStatResult, SimulationComponentResult>(*this);
}

bool DefaultTimingDistributionStatResult::equals(const SimulationComponentResult& other) const
{
    const auto& result = dynamic_cast<const DefaultTimingDistributionStatResult&>(other);
    // The tolerance is absolute and applies to each year, whether the entries are amounts or
    // shares. Vectors of different length are unequal.
    return std::ranges::equal(distribution_, result.distribution_, [](double left, double right) {
        return std::abs(left - right) < kEqualWithin;
    });
}

// At least one year is kept, since postTrial uses size() - 1 as the index of the last one.
DefaultTimingDistributionStat::DefaultTimingDistributionStat(const PortfolioInternal& portfolio,
                                                             const TrialDefaults& metric)
    : SimulationComponent(portfolio, metric),
      amounts_(static_cast<std::size_t>(std::max(SimulationConfiguration::instance().defaultTimingYears, 1)))
{}

void DefaultTimingDistributionStat::postTrial(int /*trial*/)
{
    for (const AssetInternal* asset : defaultedAssets()) {
        if (asset->defaultPeriod() == 0)
            continue;
        // Periods are months counted from 1, so 1 to 12 give index 0 and 13 gives index 1. With 10
        // years, period 130 gives 10, which the next line caps to 9.
        const auto yearsSurvived = static_cast<std::size_t>((asset->defaultPeriod() - 1) / kMonthsPerYear);
        amounts_[std::min(yearsSurvived, amounts_.size() - 1)] += asset->getNotionalAtDefault();
    }
}

Handle<SimulationComponentResult> DefaultTimingDistributionStat::accumulate() const
{
    return MakeHandle<DefaultTimingDistributionStatResult, SimulationComponentResult>(amounts_);
}

} // namespace vkvr
