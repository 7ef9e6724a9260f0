#pragma once

#include "datamodel/AssetInternal.h"

#include <span>

namespace vkvr {

/// What the defaults of one trial add up to, summed in the portfolio's order.
struct DefaultedAmounts {
    /// Level by level.
    LevelVector lost{};
    /// At default.
    double notional = 0.0;

    /// Adds the recorded default of the asset.
    void add(const AssetInternal& asset)
    {
        notional += asset.getNotionalAtDefault();
        asset.addLossesTo(lost);
    }
    /// Adds a default of this notional that loses the severities' shares of it, as its record would.
    void add(double atDefault, const LevelVector& severities)
    {
        notional += atDefault;
        for (std::size_t level = 0; level < kRatingLevels; ++level)
            lost[level] += severities[level] * atDefault;
    }
};

/// The sums over the assets, in their order.
DefaultedAmounts SumOfDefaults(std::span<const AssetInternal* const> defaultedAssets);

} // namespace vkvr
