#pragma once

#include "utils/TableTypes.h"

#include <span>

/// A run's rates, restated for portfolios of another quality. The result has one list of rates for each grid
/// value within the range; any other value, nan included, is passed over.
namespace vkvr {

/// The grid values that are used, both ends included.
struct GridRange {
    double lowest;
    double highest;

    bool contains(double value) const { return value >= lowest && value <= highest; }
};

/// Each point of the rating factor moves every default rate by 0.01.
inline constexpr GridRange kWarfRange{.lowest = 25.0, .highest = 50.0};

/// The portfolio's recovery rate, as a fraction.
inline constexpr GridRange kWarrRange{.lowest = 0.0, .highest = 1.0};

DblVecDoublePairs InterpolateRdrOverWarf(std::span<const double> grid, double ownWarf,
                                         const DoubleVector& ownDefaultRates);

/// Linear between the reference rows, to which the run's own is added, and flat beyond them. No row may be
/// shorter than the run's own.
DblVecDoublePairs InterpolateRrrOverWarr(std::span<const double> grid, double ownWarr,
                                         const DoubleVector& ownRecoveryRates, DblVecDoublePairs rows);

} // namespace vkvr
