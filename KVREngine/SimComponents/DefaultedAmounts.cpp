#include "SimComponents/DefaultedAmounts.h"

namespace vkvr {
namespace {

/// In a large pool a default's record has left the cache by the time it is summed.
constexpr std::size_t kAssetsAhead = 12;

} // namespace

DefaultedAmounts SumOfDefaults(std::span<const AssetInternal* const> defaultedAssets)
{
    DefaultedAmounts amounts;
    for (std::size_t at = 0; at < defaultedAssets.size(); ++at) {
        if (at + kAssetsAhead < defaultedAssets.size())
            defaultedAssets[at + kAssetsAhead]->prefetchForLosses();
        amounts.add(*defaultedAssets[at]);
    }
    return amounts;
}

} // namespace vkvr
