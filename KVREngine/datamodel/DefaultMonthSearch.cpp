/*
 * Reduces the search for a default month to counting thresholds, without changing the month that a
 * plain bisection would find. BisectionMonth defines the answer, CountedThresholds replays it at
 * each draw where it can change, and the constructor spaces fences over the resulting curve.
 */
#include "datamodel/DefaultMonthSearch.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace vkvr {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// Then each threshold of the months searched is its own counted threshold.
bool NeverFalls(const Curve& thresholds, int lastMonth)
{
    const std::span<const double> values = thresholds.values();
    // The search needs one value beyond the months it counts, so a shorter curve is rebuilt.
    if (std::ssize(values) <= lastMonth)
        return false;
    // With a lastMonth of 1 the loop below does not run, so the first value needs its own test.
    if (lastMonth > 0 && std::isnan(values[0]))
        return false;
    for (int month = 1; month < lastMonth; ++month)
        if (!(values[month] >= values[month - 1]))
            return false;
    return true;
}

/// The bisection's month changes only where a draw reaches a threshold that it compares.
std::vector<double> DrawsWhereTheMonthMayChange(const Curve& thresholds, int lastMonth)
{
    std::vector<double> draws{-kInfinity, kInfinity};
    // A nan has no place in an ordering and would break the sort.
    for (int month = 0; month < lastMonth; ++month)
        if (!std::isnan(thresholds[month]))
            draws.push_back(thresholds[month]);
    std::ranges::sort(draws);
    draws.erase(std::unique(draws.begin(), draws.end()), draws.end());
    return draws;
}

} // namespace

int BisectionMonth(const Curve& thresholds, int lastMonth, double draw)
{
    if (thresholds[0] > draw)
        return 0;
    int survived = 0;
    int width = lastMonth;
    while (width > 1) {
        const int half = width / 2;
        const bool isLater = !(thresholds[survived + half] > draw);
        survived += isLater ? half : 0;
        width = isLater ? width - half : half;
    }
    return survived + width;
}

Curve CountedThresholds(const Curve& thresholds, int lastMonth)
{
    if (NeverFalls(thresholds, lastMonth))
        return thresholds;
    // The bisection's month never falls as the draw rises, since a higher draw never takes an earlier turn.
    std::vector<double> counted(static_cast<std::size_t>(lastMonth) + 1, kInfinity);
    int month = 0;
    // Thresholds -2, -1, -3 with a lastMonth of 3 give month 1 at draw -2 and month 3 at draw -1.
    // The counted values are therefore -2, -1, -1 and infinity.
    for (const double draw : DrawsWhereTheMonthMayChange(thresholds, lastMonth))
        for (const int found = BisectionMonth(thresholds, lastMonth, draw); month < found; ++month)
            counted[static_cast<std::size_t>(month)] = draw;
    return Curve(counted).inTrialMemory();
}

DefaultMonthSearch::DefaultMonthSearch(const Curve& counted, unsigned months)
    : thresholds_(counted.values().data()), months_(months),
      stride_(std::bit_ceil((months + kFences) / (kFences + 1)))
{
    // 360 months give a stride of 24, rounded up to 32; 481 would need 64 and are refused.
    if (stride_ > 1U << kStretchSteps || counted.values().size() <= months)
        throw std::invalid_argument("a default month search over too many months");
    for (unsigned fence = 0; fence < kFences; ++fence) {
        const unsigned month = (fence + 1) * stride_;
        fences_[fence] = month < months_ ? thresholds_[month] : kInfinity;
    }
}

} // namespace vkvr
