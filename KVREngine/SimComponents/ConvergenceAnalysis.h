#pragma once

#include "SimComponents/LossStat.h"

namespace vkvr {

/// Two series with one entry per checkpoint, both fractions of the portfolio's notional.
class ConvergenceAnalysisResult final : public SimulationComponentResult {
public:
    ConvergenceAnalysisResult(DoubleVector values, DoubleVector standardDeviations)
        : values_(std::move(values)), standardDeviations_(std::move(standardDeviations))
    {}

    /// The "aaa" loss at its confidence level.
    const DoubleVector& values() const { return values_; }

    /// Of the "aaa" loss.
    const DoubleVector& standardDeviations() const { return standardDeviations_; }

    /// Keeps its own series: the quantiles of different tasks do not add up.
    ConvergenceAnalysisResult& merge(const SimulationComponentResult& other) override;
    void print() const override;
    Handle<SimulationComponentResult> clone() const override;

private:
    bool equals(const SimulationComponentResult& other) const override;

    DoubleVector values_;
    DoubleVector standardDeviations_;
};

/// Shows how the estimate of the "aaa" loss settles as the trials accumulate.
class ConvergenceAnalysis final : public SimulationComponent {
public:
    static constexpr int kConfiguredInterval = -1;

    /// `lossStat` must see each trial first. `interval` is the number of trials between two checkpoints; a
    /// negative one stands for that of the run settings.
    ConvergenceAnalysis(const PortfolioInternal& portfolio, const TrialDefaults& metric,
                        const LossStat& lossStat, int interval);

    void postTrial(int trial) override;
    Handle<SimulationComponentResult> accumulate() const override;
    void reset() override;

private:
    const LossStat& lossStat_;
    int interval_;
    DoubleVector values_;
    DoubleVector standardDeviations_;
};

} // namespace vkvr
