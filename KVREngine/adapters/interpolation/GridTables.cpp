/*
 * Restates a run's rates for each grid value within range: default rates by moving the whole list,
 * recovery rates by interpolating between rows keyed by recovery rate. The grid values become the
 * keys of the result.
 */
#include "adapters/interpolation/GridTables.h"

#include "utils/Numbers.h"

namespace vkvr {
namespace {

constexpr double kDefaultRatePerWarfPoint = 0.01;

// A shift of 0 returns the rates untouched, without even the clamp, so the run's own rating factor
// gives back exactly its own rates.
DoubleVector Shifted(DoubleVector rates, double shift)
{
    if (shift != 0.0)
        for (double& rate : rates)
            rate = ClampToUnitInterval(rate + shift);
    return rates;
}

DoubleVector RowAt(double key, const DblVecDoublePairs& rows, std::size_t length)
{
    // Finds the neighbours of the key. Beyond either end both are the same row, and the weight of
    // 1 avoids dividing by zero. For 0.45 between rows 0.4 and 0.6 the weight is 0.25.
    const auto above = rows.upper_bound(key);
    const auto& [lowKey, low] = *(above == rows.begin() ? above : std::prev(above));
    const auto& [highKey, high] = *(above == rows.end() ? std::prev(above) : above);
    const double weight = lowKey == highKey ? 1.0 : (key - lowKey) / (highKey - lowKey);

    DoubleVector row(length);
    for (std::size_t position = 0; position < length; ++position)
        row[position] = low[position] * (1.0 - weight) + high[position] * weight;
    return row;
}

} // namespace

DblVecDoublePairs InterpolateRdrOverWarf(std::span<const double> grid, double ownWarf,
                                         const DoubleVector& ownDefaultRates)
{
    DblVecDoublePairs columns;
    for (const double warf : grid)
        if (kWarfRange.contains(warf))
            columns.emplace(warf, Shifted(ownDefaultRates, (warf - ownWarf) * kDefaultRatePerWarfPoint));
    return columns;
}

DblVecDoublePairs InterpolateRrrOverWarr(std::span<const double> grid, double ownWarr,
                                         const DoubleVector& ownRecoveryRates, DblVecDoublePairs rows)
{
    // This also ensures that RowAt, which dereferences a row unconditionally, has one to find.
    rows.emplace(ownWarr, ownRecoveryRates);
    DblVecDoublePairs columns;
    for (const double warr : grid)
        if (kWarrRange.contains(warr))
            columns.emplace(warr, RowAt(warr, rows, ownRecoveryRates.size()));
    return columns;
}

} // namespace vkvr
