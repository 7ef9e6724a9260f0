/*
 * Counts how many trials ended with each number of defaults, and reports the counts as shares of
 * all trials. The component keeps the bare counts, and accumulate passes them to a result that
 * derives the shares. The result holds on to the counts because merge needs them to work out new
 * shares.
 */
#include "SimComponents/NumerOfDefaultsDistribution.h"

#include "utils/Numbers.h"

#include <numeric>

namespace vkvr {
namespace {

// Counts of 6, 3 and 1 give 0.6, 0.3 and 0.1.
DoubleVector SharesOf(std::span<const int> counts)
{
    const double total = std::accumulate(counts.begin(), counts.end(), 0.0);
    DoubleVector shares(counts.size());
    std::ranges::transform(counts, shares.begin(), [total](int count) { return Share(count, total); });
    return shares;
}

} // namespace

NumerOfDefaultsDistributionResult::NumerOfDefaultsDistributionResult(std::span<const int> trialsByDefaults)
    : trialsByDefaults_(trialsByDefaults.begin(), trialsByDefaults.end()),
      distribution_(SharesOf(trialsByDefaults))
{}

NumerOfDefaultsDistributionResult&
NumerOfDefaultsDistributionResult::merge(const SimulationComponentResult& other)
{
    const auto& trials = as<NumerOfDefaultsDistributionResult>(other).trialsByDefaults_;
    std::ranges::transform(trialsByDefaults_, trials, trialsByDefaults_.begin(), std::plus());
    // Shares must be formed again from the summed counts. One trial of 2 and one of 8 make 2 of
    // 10, or 0.2, whereas averaging 0.5 and 0.125 would give 0.3125.
    distribution_ = SharesOf(trialsByDefaults_);
    return *this;
}

void NumerOfDefaultsDistributionResult::print() const
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) +++ NUMBER OF DEFAULTS DISTRIBUTION RESULT BEGIN +++\n");
    for (std::size_t defaults = 0; defaults < distribution_.size(); ++defaults)
        if (distribution_[defaults] > 0.0)
            VKVR_LOG(LM_DEBUG, "%M %I(%t)  [ %3d ] %.2f%%\n", static_cast<int>(defaults),
                     100.0 * distribution_[defaults]);
    VKVR_LOG(LM_DEBUG, "%M %I(%t) +++ NUMBER OF DEFAULTS DISTRIBUTION RESULT END +++\n");
}

Handle<SimulationComponentResult> NumerOfDefaultsDistributionResult::clone() const
{
    return MakeHandle<NumerOfDefaultsDistributionResult, SimulationComponentResult>(*this);
}

bool NumerOfDefaultsDistributionResult::equals(const SimulationComponentResult& other) const
{
    // Compares shares, not counts: 1 trial of 2 equals 2 of 4.
    return distribution_ == as<NumerOfDefaultsDistributionResult>(other).distribution_;
}

// The extra entry is for trials without a default. postTrial indexes with the number of defaults
// unchecked, so that number must not exceed the number of assets.
NumerOfDefaultsDistribution::NumerOfDefaultsDistribution(const PortfolioInternal& portfolio,
                                                         const TrialDefaults& metric)
    : SimulationComponent(portfolio, metric), trialsByDefaults_(portfolio.assets().size() + 1)
{}

Handle<SimulationComponentResult> NumerOfDefaultsDistribution::accumulate() const
{
    return MakeHandle<NumerOfDefaultsDistributionResult, SimulationComponentResult>(trialsByDefaults_);
}

} // namespace vkvr
