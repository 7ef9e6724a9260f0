// The assets of the largest obligors.

#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

namespace vkvr {
namespace {

constexpr int kListedObligors = 20;

/// In an SME pool every obligor with this share of the notional is listed, whatever its rank.
constexpr double kLargeSmeShare = 0.005;

struct Obligor {
    double notional = 0.0;
    std::vector<const AssetBase*> assets;
};

/// The largest first; of two equal ones, that with the lower id.
std::vector<Obligor> RankObligors(const Assets& assets)
{
    std::map<int, Obligor> byId;
    for (const auto& asset : assets) {
        if (const int id = asset->getIssuer()->getId(); id >= 0) {
            Obligor& obligor = byId.try_emplace(byId.end(), id)->second;
            obligor.notional += asset->getNotional();
            obligor.assets.push_back(asset.get());
        }
    }
    std::vector<Obligor> ranking;
    ranking.reserve(byId.size());
    for (auto& [id, obligor] : byId)
        ranking.push_back(std::move(obligor));
    std::ranges::stable_sort(ranking, std::greater(), &Obligor::notional);
    return ranking;
}

} // namespace

void PortfolioStatsAnalysis::ComputeTopObligors()
{
    const auto isLargeSme = [this](const Obligor& obligor) {
        return leadingFamily_ == AssetFamily::CorporateSme && obligor.notional >= kLargeSmeShare * total_;
    };
    auto& ids = labelRows(entry::kTopObligorLabel);
    auto& notionals = valueRows(entry::kTopObligorValue);
    for (int rank = 0, row = 0; const Obligor& obligor : RankObligors(assets_)) {
        if (rank++ >= kListedObligors && !isLargeSme(obligor))
            break;
        for (const AssetBase* asset : obligor.assets) {
            ids[row] = asset->getId();
            notionals[row] = asset->getNotional();
            ++row;
        }
    }
}

} // namespace vkvr
