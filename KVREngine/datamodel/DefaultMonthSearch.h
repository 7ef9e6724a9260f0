#pragma once

#include "math/Curve.h"
#include "platform/CacheLine.h"

#include <bit>

namespace vkvr {

/// The bisection for the first month whose default threshold lies above a latent value.
///
/// Each step waits for the one before and no processor can guess its outcome. So the steps have no branches,
/// and the caller takes them: many searches narrowed in turn cost a fraction of the same ones run one by one.
class DefaultMonthSearch {
public:
    DefaultMonthSearch() = default;

    /// Unless `lastMonth` is 0, the threshold of month 0 must not lie above the draw. The answer is at most
    /// `lastMonth`. The thresholds must outlive the search.
    DefaultMonthSearch(const Curve& thresholds, int lastMonth, double draw)
        : thresholds_(thresholds.values().data()), draw_(draw),
          lastKnown_(static_cast<unsigned>(thresholds.values().size()) - 1), survived_(0),
          width_(static_cast<unsigned>(lastMonth))
    {
        Prefetch(middle());
    }

    bool isOpen() const { return width_ > 1; }

    /// At most this many steps are left.
    unsigned stepsLeft() const { return std::bit_width(std::max(width_, 1U) - 1); }

    /// Changes nothing once the search is no longer open.
    void narrow()
    {
        const unsigned half = width_ / 2;
        const unsigned isLater = *middle() > draw_ ? 0 : 1;
        survived_ += half * isLater;
        width_ = half + (width_ & isLater);
    }

    /// Takes whatever steps are left.
    int finish()
    {
        while (isOpen())
            narrow();
        return static_cast<int>(survived_ + width_);
    }

    double draw() const { return draw_; }

private:
    const double* middle() const { return thresholds_ + std::min(survived_ + width_ / 2, lastKnown_); }

    const double* thresholds_;
    double draw_;
    unsigned lastKnown_;
    /// The default falls after month survived_, and at most width_ months later.
    unsigned survived_;
    unsigned width_;
};

} // namespace vkvr
