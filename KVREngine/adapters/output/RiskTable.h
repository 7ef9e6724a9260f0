#pragma once

#include "SimComponents/LossStatResult.h"

#include <string_view>

/// The risk measures of a run: a row for each rating level but "ccc+", then the mean, then the assets that
/// are sure to default. Default and loss rates are shares of the notional, rounded to three decimals.
namespace vkvr {

inline constexpr std::string_view kSureDefaultsLabel = "Defaults";

struct RiskRow {
    std::string_view label;
    /// The rating level whose recoveries apply; one beyond the last for the sure defaults.
    std::size_t level = 0;
    double confidence = 0.0;
    double defaultRate = 0.0;
    double lossRate = 0.0;
    double recoveryRate = 0.0;
};

struct RiskTable {
    std::vector<RiskRow> rows;
    /// What the rates are shares of.
    double notional = 0.0;
};

/// The assets that had defaulted before the run, and so take no part in the simulation. Amounts.
struct ForeclosedAssets {
    double notional = 0.0;
    std::array<double, kRatingLevels + 1> lossByLevel{};

    /// As a share of their notional.
    double recoveryRate(std::size_t level) const { return Share(notional - lossByLevel[level], notional); }
};

/// What the table needs to know of the portfolio that was simulated.
struct SimulatedAssets {
    double notional = 0.0;
    /// The row of the confidence table.
    int confidenceHorizon = 1;
    /// Of the assets that are all but certain to default.
    double sureDefaultRate = 0.0;
    double sureLossRate = 0.0;
};

RiskTable TabulateRiskMeasures(const LossStatResult& losses, const SimulatedAssets& simulated);

/// The table with the foreclosed assets added back, as defaults in every row.
RiskTable IncludingForeclosed(const RiskTable& table, const ForeclosedAssets& foreclosed);

} // namespace vkvr
