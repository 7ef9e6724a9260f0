/*
 * Totals the notionals of assets per issuer by sorting them on the issuer id and merging
 * neighbours, then ranks those totals by size.
 */
#include "datamodel/Obligors.h"

namespace vkvr {

std::vector<Obligor> ObligorsOf(const Assets& assets)
{
    std::vector<Obligor> holdings;
    holdings.reserve(assets.size());
    for (const auto& asset : assets)
        if (const int id = asset->getIssuer()->getId(); id >= 0)
            holdings.push_back({id, asset->getNotional()});
    std::ranges::stable_sort(holdings, {}, &Obligor::issuerId);

    std::vector<Obligor> obligors;
    for (const auto& [id, notional] : holdings) {
        // Only the last obligor is compared, which is enough because equal ids are adjacent after
        // the sort. Holdings (2, 5), (1, 3), (2, 4) end as (1, 3), (2, 9).
        if (obligors.empty() || obligors.back().issuerId != id)
            obligors.push_back({id, 0.0});
        obligors.back().notional += notional;
    }
    return obligors;
}

std::vector<Obligor> RankedObligorsOf(const Assets& assets)
{
    std::vector<Obligor> obligors = ObligorsOf(assets);
    std::ranges::stable_sort(obligors, std::greater(), &Obligor::notional);
    return obligors;
}

} // namespace vkvr
