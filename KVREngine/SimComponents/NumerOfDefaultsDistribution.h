#pragma once

#include "SimComponents/SimulationComponent.h"

namespace vkvr {

class NumerOfDefaultsDistributionResult final : public SimulationComponentResult {
public:
    /// Entry k is the number of trials in which exactly k assets defaulted.
    explicit NumerOfDefaultsDistributionResult(std::span<const int> trialsByDefaults);

    /// The same as shares of the trials that were completed; zeros when there was none.
    const DoubleVector& distribution() const { return distribution_; }

    NumerOfDefaultsDistributionResult& merge(const SimulationComponentResult& other) override;
    void print() const override;
    Handle<SimulationComponentResult> clone() const override;

private:
    bool equals(const SimulationComponentResult& other) const override;

    std::vector<int> trialsByDefaults_;
    DoubleVector distribution_;
};

/// Counts the defaulted assets of each trial, sovereign companions included.
class NumerOfDefaultsDistribution final : public SimulationComponent {
public:
    NumerOfDefaultsDistribution(const PortfolioInternal& portfolio, const TrialDefaults& metric);

    void postTrial(int /*trial*/) override { ++trialsByDefaults_[defaultCount()]; }
    Handle<SimulationComponentResult> accumulate() const override;
    void reset() override { std::ranges::fill(trialsByDefaults_, 0); }

private:
    UnsharedVector<int> trialsByDefaults_;
};

} // namespace vkvr
