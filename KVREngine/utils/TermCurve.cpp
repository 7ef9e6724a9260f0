/*
 * Evaluates a step function of the month, by binary search for one month or in a single pass for a
 * whole curve; months before the first point take its value.
 */
#include "utils/TermCurve.h"

#include <algorithm>

namespace vkvr {

double FloorLookup(const TermProfile& profile, int month)
{
    if (profile.empty())
        return 0.0;
    const auto after = std::ranges::upper_bound(profile, month, {}, &TermPoint::month);
    return (after == profile.begin() ? after : after - 1)->value;
}

std::vector<double> ExpandTermCurve(const TermProfile& profile, int lastMonth)
{
    if (profile.empty())
        return {};
    std::vector<double> curve(static_cast<std::size_t>(lastMonth) + 1);
    auto filled = curve.begin();
    double value = profile.front().value;
    for (const TermPoint& point : profile) {
        // With lastMonth 18, a point at month 24 is cut to 19, the curve's size, so the value
        // before it fills the rest.
        const auto step = curve.begin() + std::clamp(point.month, 0, lastMonth + 1);
        std::fill(filled, step, value);
        filled = step;
        value = point.value;
    }
    std::fill(filled, curve.end(), value);
    return curve;
}

} // namespace vkvr
