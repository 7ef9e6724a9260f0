#pragma once

#include "math/Curve.h"
#include "platform/CacheLine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace vkvr {

/// The month that the model's bisection finds: the first month up to `lastMonth` whose default threshold lies
/// above the draw, on a curve of any shape. Each step compares the middle month of those left.
int BisectionMonth(const Curve& thresholds, int lastMonth, double draw);

/// The thresholds that give, counted, the months of the bisection on any curve: the month found for a draw is
/// the number of months before `lastMonth` whose threshold here does not lie above it. A curve that never
/// falls is its own; on any other the bisection skips months, and each month here takes the lowest draw from
/// which the bisection finds a later one. There is one value more than `lastMonth`, for a search to read.
Curve CountedThresholds(const Curve& thresholds, int lastMonth);

/// Where a draw's month lies: it is `first` plus the number of the `months` thresholds from `thresholds` on
/// that do not lie above the draw.
struct DefaultMonthStretch {
    const double* thresholds;
    unsigned first;
    unsigned months;
    double draw;
};

/// The search for a default month in counted thresholds, in two steps: evenly spaced thresholds, kept here in
/// two cache lines, tell the stretch of the curve in which the month lies, and a bisection of that stretch
/// finds it. Without a branch, since no processor can guess who defaults when.
///
/// A stretch is a power of two months long. In counted thresholds that begin on a cache line, as those of a
/// portfolio do, a stretch of up to eight months lies in one line and a longer one fills whole lines.
class alignas(kCacheLine) DefaultMonthSearch {
public:
    static constexpr unsigned kFences = 14;
    /// Enough for stretches of up to 32 months, and so for terms of up to 480.
    static constexpr unsigned kStretchSteps = 5;

    DefaultMonthSearch() = default;
    /// Searches the first `months` of counted thresholds, which must outlive the search; 0 months give month
    /// 0 for every draw.
    DefaultMonthSearch(const Curve& counted, unsigned months);

    DefaultMonthStretch stretchOf(double draw) const
    {
        // Two fences at a time; a fence above the draw gives a lane of all ones, which is -1.
        using Pair = double __attribute__((vector_size(2 * sizeof(double))));
        using PairCount = std::int64_t __attribute__((vector_size(2 * sizeof(double))));
        PairCount above{};
        for (unsigned fence = 0; fence < kFences; fence += 2) {
            Pair pair;
            std::memcpy(&pair, &fences_[fence], sizeof(pair));
            above += pair > draw;
        }
        const auto passed = static_cast<unsigned>(static_cast<std::int64_t>(kFences) + above[0] + above[1]);
        // Only a draw of +inf or nan passes fences past the last month, and every month counts for it.
        const unsigned first = std::min(passed * stride_, months_);
        return {.thresholds = thresholds_ + first,
                .first = first,
                .months = std::min(stride_, months_ - first),
                .draw = draw};
    }

    static int MonthIn(const DefaultMonthStretch& stretch)
    {
        const double* survived = stretch.thresholds;
        unsigned width = stretch.months;
        for (unsigned step = 0; step < kStretchSteps; ++step) {
            const unsigned half = width / 2;
            survived += !(survived[half] > stretch.draw) ? half : 0;
            width -= half;
        }
        const unsigned last = width > 0 && !(*survived > stretch.draw) ? 1 : 0;
        return static_cast<int>(stretch.first + (survived - stretch.thresholds) + last);
    }

    int monthOf(double draw) const { return MonthIn(stretchOf(draw)); }

private:
    const double* thresholds_ = nullptr;
    std::uint32_t months_ = 0;
    std::uint32_t stride_ = 0;
    /// The thresholds of months stride, 2 stride, ...; +inf past the last month.
    std::array<double, kFences> fences_{};
};

/// Asks for the cache lines of the stretch: a search reads its first threshold and, of the others, none past
/// its last.
inline void PrefetchStretch(const DefaultMonthStretch& stretch)
{
    Prefetch(stretch.thresholds);
    Prefetch(stretch.thresholds + std::max(stretch.months, 1U) - 1);
}

} // namespace vkvr
