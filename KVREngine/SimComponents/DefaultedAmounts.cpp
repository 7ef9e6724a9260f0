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
    // A copy on purpose: returned as it is, the sums would be built in the caller's memory, and written there
    // after every asset, since the compiler cannot tell that no asset lies there.
    return DefaultedAmounts(sums);
}

} // namespace vkvr
