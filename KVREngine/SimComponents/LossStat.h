#pragma once

#include "SimComponents/LossStatResult.h"
#include "SimComponents/SimulationComponent.h"

namespace vkvr {

/// Records what share of the notional each trial loses, and what share defaults, at every rating level.
class LossStat final : public SimulationComponent {
public:
    /// Throws an InputError when the reference data has no confidence levels for the portfolio's life.
    LossStat(const PortfolioInternal& portfolio, const TrialDefaults& metric);

    void preTrial(int trial) override;
    void postTrial(int trial) override;
    Handle<SimulationComponentResult> accumulate() const override;
    void reset() override;

    /// The quantile, over the trials so far, at the level's confidence.
    double lossRateAtCI(unsigned level) const
    {
        return lossDistributions_[level].quantile(confidence_[level]);
    }
    double defaultRateAtCI(unsigned level) const
    {
        return defaultDistributions_[level].quantile(confidence_[level]);
    }

    /// Over the trials so far, of the amount lost at "aaa".
    double levelZeroLossSum() const { return levelZeroLossSum_; }
    double levelZeroLossSquareSum() const { return levelZeroLossSquareSum_; }

    void mergeInto(LossStat& other) const;

private:
    DoubleVector confidence_;
    LevelDistributions lossDistributions_;
    LevelDistributions defaultDistributions_;
    double levelZeroLossSum_ = 0.0;
    double levelZeroLossSquareSum_ = 0.0;
};

} // namespace vkvr
