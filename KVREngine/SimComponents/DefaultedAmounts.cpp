#include "SimComponents/DefaultedAmounts.h"

namespace vkvr {
namespace {

/// In a large pool a default's record has left the cache by the time it is summed.
constexpr std::size_t kAssetsAhead = 12;

} // namespace

DefaultedAmounts SumOfDefaults(std::span<const AssetInternal* const> defaultedAssets)
{
    DefaultedAmounts sums;
    for (std::size_t at = 0; at < defaultedAssets.size(); ++at) {
        if (at + kAssetsAhead < defaultedAssets.size())
            defaultedAssets[at + kAssetsAhead]->prefetchForLosses();
        sums.add(*defaultedAssets[at]);
    }
    // A copy, so that the sums can stay in registers instead of going to the caller's memory at every step.
    return DefaultedAmounts(sums);
}

} // namespace vkvr
