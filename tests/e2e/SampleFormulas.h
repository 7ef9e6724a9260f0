#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>

/// The sample reference data as docs/reference-data.md states it, for working out expected values.
namespace vkvr::test::sample {

struct Rating {
    std::string_view name;
    double oneYearPD;
};

inline constexpr Rating kScale[] = {
    {"aaa", 0.0001}, {"aa+", 0.0002},  {"aa", 0.0003}, {"aa-", 0.0004}, {"a+", 0.0006}, {"a", 0.0008},
    {"a-", 0.001},   {"bbb+", 0.0015}, {"bbb", 0.002}, {"bbb-", 0.004}, {"bb+", 0.007}, {"bb", 0.01},
    {"bb-", 0.015},  {"b+", 0.025},    {"b", 0.035},   {"b-", 0.05},    {"ccc+", 0.08}, {"ccc", 0.12},
    {"ccc-", 0.18},  {"cc", 0.25},     {"c", 0.35},    {"d", 1.0}};

/// The levels whose recovery rates an asset record shows: "aaa", "aa", "a", "bbb", "bb", "b" and "ccc".
inline constexpr int kRecordLevels[] = {0, 2, 5, 8, 11, 14, 17};

/// Half a unit of the output's last decimal, and a little for the eight decimals of the tables.
inline constexpr double kPrinted = 6e-7;

inline double CumulativePD(double oneYearPD, int months)
{
    return 1.0 - std::pow(1.0 - oneYearPD, months / 12.0);
}

inline double RatingPD(std::string_view rating, int months)
{
    return CumulativePD(std::ranges::find(kScale, rating, &Rating::name)->oneYearPD, months);
}

/// Between the SME curves of the two ratings around the one-year probability.
inline double SmePD(double oneYearPD, int months)
{
    const auto smeOneYearPD = [](const Rating& rating) { return std::min(1.2 * rating.oneYearPD, 1.0); };
    const Rating* worse = std::ranges::lower_bound(kScale, oneYearPD, {}, smeOneYearPD);
    const double low = smeOneYearPD(worse[-1]);
    const double high = smeOneYearPD(worse[0]);
    return std::lerp(CumulativePD(low, months), CumulativePD(high, months), (oneYearPD - low) / (high - low));
}

inline double RecoveryRate(double base, int level)
{
    return base * (0.49 + 0.03 * level);
}

/// What the collateral does not cover recovers as an unsecured loan does; `c` is the country's factor.
inline double SmeRecoveryRate(double par, double collateral, double c, int level)
{
    return std::min((collateral + RecoveryRate(c * 0.3, level) * std::max(par - collateral, 0.0)) / par, 1.0);
}

} // namespace vkvr::test::sample
