#pragma once

#include "SimComponents/SimulationComponent.h"

namespace vkvr {

class DefaultTimingDistributionStatResult final : public SimulationComponentResult {
public:
    explicit DefaultTimingDistributionStatResult(std::span<const double> amountsByYear)
        : distribution_(amountsByYear.begin(), amountsByYear.end())
    {}

    /// The notional that defaulted in year 1, 2, ..., summed over the trials; after normalise, its share.
    const DoubleVector& distribution() const { return distribution_; }

    /// Does nothing unless the total is positive.
    void normalise();

    DefaultTimingDistributionStatResult& merge(const SimulationComponentResult& other) override;
    void print() const override;
    Handle<SimulationComponentResult> clone() const override;

private:
    bool equals(const SimulationComponentResult& other) const override;

    DoubleVector distribution_;
};

/// Sums the defaulted notional by year of default. The last year of the run settings' horizon takes the later
/// ones too; an asset that was in default from the start counts in none.
class DefaultTimingDistributionStat final : public SimulationComponent {
public:
    DefaultTimingDistributionStat(const PortfolioInternal& portfolio, const TrialDefaults& metric);

    void postTrial(int trial) override;
    Handle<SimulationComponentResult> accumulate() const override;
    void reset() override { std::ranges::fill(amounts_, 0.0); }

private:
    UnsharedVector<double> amounts_;
};

} // namespace vkvr
