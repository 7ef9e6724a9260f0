#pragma once

#include "utils/TableTypes.h"

/// The confidence level of a rating is the probability that a bond of that rating survives the portfolio's
/// life. The reference table has one row per month of life and one column per rating level.
namespace vkvr {

/// The row for a weighted-average life in months: the nearest, but at least 1.
int ConfidenceHorizon(double lifeInMonths);

/// The row itself, or the table's last when it lies beyond. Throws an InputError when there is no table.
int CappedConfidenceRow(int row);

/// The 18 confidence levels of the capped row. Throws an InputError when there is no table, or the row is too
/// short.
DoubleVector GetConfidenceIntervals(int row);

} // namespace vkvr
