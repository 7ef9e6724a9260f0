#pragma once

#include <vector>

namespace vkvr {

/// The model's time unit is the month, and it looks 30 years ahead.
inline constexpr int kMonthsPerYear = 12;
inline constexpr int kMaxTermMonths = 360;

struct TermPoint {
    int month;
    double value;

    bool operator==(const TermPoint&) const = default;
};

/// A step function of the month, its points in strictly ascending month order.
using TermProfile = std::vector<TermPoint>;

/// The value of the last point not after the month, or of the first point; 0 for an empty profile.
double FloorLookup(const TermProfile& profile, int month);

/// The profile's value for each month from 0 to `lastMonth`; nothing for an empty profile.
std::vector<double> ExpandTermCurve(const TermProfile& profile, int lastMonth = kMaxTermMonths);

} // namespace vkvr
