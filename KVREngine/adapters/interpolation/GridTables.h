#pragma once

#include "utils/TableTypes.h"

#include <span>

/// A run's rates, restated for portfolios of another quality. The result has one list of rates for each grid
/// value within the range; any other value, nan included, is passed over.
namespace vkvr {

/// The range of the rating factor is 25 to 50, and each of its points moves every default rate by 0.01.
DblVecDoublePairs InterpolateRdrOverWarf(std::span<const double> grid, double ownWarf,
                                         const DoubleVector& ownDefaultRates);

/// The range of the portfolio's recovery rate is 0 to 1. Linear between the reference rows, to which the
/// run's own is added, and flat beyond them. No row may be shorter than the run's own.
DblVecDoublePairs InterpolateRrrOverWarr(std::span<const double> grid, double ownWarr,
                                         const DoubleVector& ownRecoveryRates, DblVecDoublePairs rows);

} // namespace vkvr
