// The assets of the largest obligors.

#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

#include "datamodel/Obligors.h"

namespace vkvr {
namespace {

constexpr std::size_t kListedObligors = 20;

/// In an SME pool every obligor with this share of the notional is listed, whatever its rank.
constexpr double kLargeSmeShare = 0.005;

} // namespace

void PortfolioStatsAnalysis::ComputeTopObligors()
{
    std::map<int, std::size_t> rankById;
    for (const auto& [id, notional] : RankedObligorsOf(assets_)) {
        const bool isLargeSme =
            leadingFamily_ == AssetFamily::CorporateSme && notional >= kLargeSmeShare * total_;
        if (rankById.size() >= kListedObligors && !isLargeSme)
            break;
        rankById.emplace(id, rankById.size());
    }

    std::multimap<std::size_t, const AssetBase*> listed;
    for (const auto& asset : assets_)
        if (const std::size_t* rank = FindEntry(rankById, asset->getIssuer()->getId()))
            listed.emplace(*rank, asset.get());

    auto& ids = labelRows(entry::kTopObligorLabel);
    auto& notionals = valueRows(entry::kTopObligorValue);
    for (int row = 0; const auto& [rank, asset] : listed) {
        ids[row] = asset->getId();
        notionals[row] = asset->getNotional();
        ++row;
    }
}

} // namespace vkvr
