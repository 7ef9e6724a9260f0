#pragma once

#include "SimComponents/SimulationComponentResult.h"
#include "SimComponents/SimulationStatDistribution.h"
#include "utils/RatingLevels.h"

namespace vkvr {

using LevelDistributions = std::array<SimulationStatDistribution, kRatingLevels>;

/// The distributions of the loss rate and the default rate, as fractions of the portfolio's notional, by
/// rating level. A query for a level that is not there files a warning, and answers 0 or an empty vector.
class LossStatResult final : public SimulationComponentResult {
public:
    /// `confidence` holds the confidence level of each rating level.
    LossStatResult(LevelDistributions lossByLevel, LevelDistributions defaultByLevel,
                   DoubleVector confidence);

    /// The probability of each bucket.
    DoubleVector lossDistribution(unsigned level) const;
    DoubleVector defaultDistribution(unsigned level) const;

    /// The quantile at the level's confidence.
    double lossRateAtCI(unsigned level) const { return rateAtCI(lossByLevel_, level); }
    double defaultRateAtCI(unsigned level) const { return rateAtCI(defaultByLevel_, level); }

    double meanLossRate(unsigned level) const;
    double meanDefaultRate(unsigned level) const;

    LossStatResult& merge(const SimulationComponentResult& other) override;
    void print() const override;
    Handle<SimulationComponentResult> clone() const override;

private:
    bool equals(const SimulationComponentResult& other) const override;
    double rateAtCI(const LevelDistributions& distributions, unsigned level) const;

    LevelDistributions lossByLevel_;
    LevelDistributions defaultByLevel_;
    DoubleVector confidence_;
};

/// Level by level.
void MergeDistributions(LevelDistributions& into, const LevelDistributions& from);

} // namespace vkvr
