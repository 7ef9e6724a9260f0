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
    /// Adds a default of the asset with these terms and this notional, as its record would.
    void add(const AssetDefaultTerms& terms, double atDefault)
    {
        notional += atDefault;
        terms.addLossesTo(lost, atDefault);
    }
};

/// The sums over the assets, in their order.
DefaultedAmounts SumOfDefaults(std::span<const AssetInternal* const> defaultedAssets);

} // namespace vkvr
