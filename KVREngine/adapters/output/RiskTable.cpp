/*
 * Turns the loss statistics of a simulation into rows of rates, and can then add the foreclosed
 * assets to such a table. Rates are rounded before recoveries are derived from them, and the
 * second table starts from the rounded rates of the first.
 */
#include "adapters/output/RiskTable.h"

#include "SimComponents/ConfidenceIntervals.h"
#include "components/RatingScales.h"

#include <cmath>

namespace vkvr {
namespace {

// Rounds halves up: 0.0126 gives floor(12.6 + 0.5) = 13 and so 0.013, while 0.0123 gives 0.012.
double RoundRate(double rate)
{
    constexpr double kStepsPerUnit = 1000.0;
    return std::floor(rate * kStepsPerUnit + 0.5) / kStepsPerUnit;
}

/// From the rounded rates, so that the three figures of a row agree as written.
void ComputeRecoveryRates(std::vector<RiskRow>& rows)
{
    // A default rate of 0.04 with a loss rate of 0.01 gives 0.75. Without defaults the recovery is
    // set to 0 to avoid a division by zero.
    for (RiskRow& row : rows)
        row.recoveryRate = row.defaultRate != 0.0 ? 1.0 - row.lossRate / row.defaultRate : 0.0;
}

} // namespace

RiskTable TabulateRiskMeasures(const LossStatResult& losses, const SimulatedAssets& simulated)
{
    const DoubleVector confidence = GetConfidenceIntervals(simulated.confidenceHorizon);
    std::vector<RiskRow> rows;
    for (unsigned level = rating::kAAA; level <= rating::kCCC; ++level)
        if (level != rating::kCCCPlus)
            rows.push_back({.label = ratingLetterForIndex(static_cast<int>(level)),
                            .level = level,
                            .confidence = confidence[level],
                            .defaultRate = RoundRate(losses.defaultRateAtCI(level)),
                            .lossRate = RoundRate(losses.lossRateAtCI(level))});
    // The mean borrows the level kCCC, which also decides the foreclosed losses added to it later.
    rows.push_back({.label = "mean",
                    .level = rating::kCCC,
                    .defaultRate = RoundRate(losses.meanDefaultRate(rating::kCCC)),
                    .lossRate = RoundRate(losses.meanLossRate(rating::kCCC))});
    // This level is valid as an index into lossByLevel, but it is no rating level.
    rows.push_back({.label = kSureDefaultsLabel,
                    .level = kRatingLevels,
                    .defaultRate = RoundRate(simulated.sureDefaultRate),
                    .lossRate = RoundRate(simulated.sureLossRate)});
    ComputeRecoveryRates(rows);
    return {.rows = std::move(rows), .notional = simulated.notional};
}

RiskTable IncludingForeclosed(const RiskTable& table, const ForeclosedAssets& foreclosed)
{
    RiskTable combined{.rows = table.rows, .notional = foreclosed.notional + table.notional};
    const auto including = [&](double rate, double amount) {
        // Turns the rate back into an amount, adds the foreclosed amount and divides by the joint
        // notional. With 900 simulated at a rate of 0.02 and 100 foreclosed, (18 + 100) / 1000
        // gives 0.118.
        return RoundRate(QuotientOrZero(rate * table.notional + amount, combined.notional));
    };
    for (RiskRow& row : combined.rows) {
        row.defaultRate = including(row.defaultRate, foreclosed.notional);
        row.lossRate = including(row.lossRate, foreclosed.lossByLevel[row.level]);
        row.recoveryRate = row.defaultRate > 0.0 ? 1.0 - row.lossRate / row.defaultRate : 0.0;
    }
    return combined;
}

} // namespace vkvr
