#include "datamodel/DefaultMonthSearch.h"

namespace vkvr {

DefaultMonthShortcut::DefaultMonthShortcut(const Curve& thresholds, int lastMonth)
{
    thresholds_[0] = thresholds[0];
    fill(thresholds, {.survived = 0, .width = static_cast<unsigned>(lastMonth)}, 1);
}

/// Both outcomes of every step, as far as the shortcut goes.
void DefaultMonthShortcut::fill(const Curve& thresholds, BisectionState state, unsigned step)
{
    if (step >= thresholds_.size())
        return;
    thresholds_[step] = thresholds[static_cast<int>(state.middle())];
    for (const bool isLater : {false, true}) {
        BisectionState next = state;
        next.narrow(isLater);
        fill(thresholds, next, 2 * step + (isLater ? 1 : 0));
    }
}

} // namespace vkvr
