#pragma once

#include "math/Curve.h"
#include "platform/CacheLine.h"

#include <array>
#include <bit>

namespace vkvr {

/// The state of a bisection for the first month whose default threshold lies above a latent value: the
/// default falls after month `survived`, and at most `width` months later.
struct BisectionState {
    unsigned survived;
    unsigned width;

    /// The month that the next step compares.
    unsigned middle() const { return survived + width / 2; }

    /// One step, without a branch: no processor can guess who defaults when.
    void narrow(bool isLater)
    {
        const unsigned half = width / 2;
        const unsigned later = isLater ? 1 : 0;
        survived += half * later;
        width = half + (width & later);
    }
};

/// The thresholds that the first steps of one asset's bisection compare, in the order of the steps (the step
/// after entry i compares entry 2i or 2i + 1), with the threshold of month 0 in front: two neighbouring cache
/// lines in place of one for every step. The steps and their outcomes are those of the bisection on the curve
/// itself, whatever its shape.
class alignas(kCacheLine) DefaultMonthShortcut {
public:
    static constexpr unsigned kSteps = 4;

    DefaultMonthShortcut() = default;
    DefaultMonthShortcut(const Curve& thresholds, int lastMonth);

    double firstThreshold() const { return thresholds_[0]; }

    /// Takes the first steps for a draw that is not below the threshold of month 0.
    BisectionState firstSteps(unsigned lastMonth, double draw) const
    {
        BisectionState state{.survived = 0, .width = lastMonth};
        unsigned step = 1;
        for (unsigned taken = 0; taken < kSteps; ++taken) {
            const bool isLater = !(thresholds_[step] > draw);
            state.narrow(isLater);
            step = 2 * step + (isLater ? 1 : 0);
        }
        return state;
    }

private:
    void fill(const Curve& thresholds, BisectionState state, unsigned step);

    std::array<double, std::size_t{1} << kSteps> thresholds_{};
};

/// The bisection for the first month whose default threshold lies above a latent value. The steps that the
/// shortcut does not hold wait for memory, so the caller narrows many searches in turn.
class DefaultMonthSearch {
public:
    DefaultMonthSearch() = default;

    /// Goes on from a state that the first steps of a shortcut left, or from {0, last month}. Unless the
    /// width is 0, the threshold of the month survived must not lie above the draw. The thresholds, of months
    /// 0 to `lastKnown`, must outlive the search.
    DefaultMonthSearch(const double* thresholds, unsigned lastKnown, BisectionState state, double draw)
        : thresholds_(thresholds), draw_(draw), lastKnown_(lastKnown), state_(state)
    {
        Prefetch(at(state_.middle()));
    }

    DefaultMonthSearch(const Curve& thresholds, BisectionState state, double draw)
        : DefaultMonthSearch(thresholds.values().data(),
                             static_cast<unsigned>(thresholds.values().size()) - 1, state, draw)
    {}

    bool isOpen() const { return state_.width > 1; }

    /// At most this many steps are left.
    unsigned stepsLeft() const { return std::bit_width(std::max(state_.width, 1U) - 1); }

    /// Changes nothing once the search is no longer open.
    void narrow() { state_.narrow(!(*at(state_.middle()) > draw_)); }

    /// Takes whatever steps are left.
    int finish()
    {
        while (isOpen())
            narrow();
        return static_cast<int>(state_.survived + state_.width);
    }

    double draw() const { return draw_; }

private:
    const double* at(unsigned month) const { return thresholds_ + std::min(month, lastKnown_); }

    const double* thresholds_ = nullptr;
    double draw_ = 0.0;
    unsigned lastKnown_ = 0;
    BisectionState state_{};
};

} // namespace vkvr
