/*
 * Decides which issuers of a family are stressed for concentration. Marks in the deal settle the
 * matter at once; otherwise RankIssuers sums an amount per issuer and LargestIssuers applies the
 * thresholds to that ranking. Both thresholds are fractions of the total over the ranked assets,
 * so excluded assets do not count towards it.
 */
#include "DMBuilders/ConcentrationRule.h"

#include "staticanalysis/IssuerSelectionAnalysis.h"

#include <set>

namespace vkvr {
namespace {

struct Ranking {
    IssuerLossMap losses;
    double total = 0.0;
};

double AmountOf(const AssetBase& asset, SelectionBasis basis)
{
    switch (basis) {
    case SelectionBasis::ExpectedLoss: return asset.getExpectedLossAmount();
    case SelectionBasis::Notional: return asset.getNotional();
    case SelectionBasis::LossGivenDefault: return asset.getCccLossSeverity() * asset.getNotional();
    case SelectionBasis::Unknown: break;
    }
    // With an unknown basis each asset counts as 1, so an issuer's amount becomes the number of
    // its assets.
    return 1.0;
}

/// Assets that will default anyway, and the euro area's sovereigns, are no concentration.
Ranking RankIssuers(const Assets& assets, const CompICSParameter& parameters)
{
    Ranking ranking;
    std::map<int, double> amountById;
    for (const auto& asset : assets) {
        const Issuer& issuer = *asset->getIssuer();
        if (asset->hasHighPD() || issuer.getIssuerType() == AssetKind::EuroAreaSovereign)
            continue;
        const double amount = AmountOf(*asset, parameters.getSelectionBasis());
        ranking.total += amount;
        amountById[issuer.getId()] += amount;
    }
    // Leads from ids back to issuers. An issuer whose assets were all skipped above has no entry
    // and drops out.
    for (const auto& issuer : IssuersOf(assets))
        if (const double* amount = FindEntry(amountById, issuer->getId()))
            ranking.losses.emplace(*amount, issuer);
    return ranking;
}

Issuers LargestIssuers(const Assets& assets, const CompICSParameter& parameters, FactorKind groupedBy)
{
    const auto [losses, total] = RankIssuers(assets, parameters);
    const double sizeThreshold = parameters.getIssSizeThreshold() * total;
    const double aggregateThreshold = parameters.getAggNtlThreshold() * total;

    Issuers large;
    for (const auto& [amount, issuer] : losses)
        if (amount >= sizeThreshold)
            large.push_back(issuer);
    // The search replaces the list rather than topping it up. The minimum is above a size here,
    // hence positive, so the cast cannot wrap a negative number.
    if (std::ssize(large) < parameters.getMinNum())
        large = IssuerSelectionAnalysis(losses, groupedBy)
                    .FindIcsIssuers(static_cast<std::size_t>(parameters.getMinNum()));

    std::set<Handle<Issuer>, IssuerPtrLess> selected(large.begin(), large.end());
    double running = 0.0;
    // The reverse walk has to meet the smallest amounts first. With a total of 100, an aggregate
    // threshold of 0.1 and a size threshold of 0.2, selected amounts 4, 5 and 6 give running sums
    // 4, 9 and 15: the first two are let off, the third stays. An issuer at or above the size
    // threshold is never let off, though its amount still counts in the sum.
    for (auto entry = losses.rbegin(); entry != losses.rend(); ++entry) {
        const auto& [amount, issuer] = *entry;
        if (!selected.contains(issuer))
            continue;
        running += amount;
        if (running <= aggregateThreshold && amount < sizeThreshold)
            selected.erase(issuer);
    }
    return {selected.begin(), selected.end()};
}

} // namespace

Issuers IssuersToStress(const Assets& familyAssets, const CompICSParameter& parameters, FactorKind groupedBy)
{
    // Marked assets bypass RankIssuers, so its exclusions and the thresholds do not apply to them.
    Assets marked;
    std::ranges::copy_if(familyAssets, std::back_inserter(marked),
                         [](const auto& asset) { return asset->getCompICS()->isSelected(); });
    return marked.empty() ? LargestIssuers(familyAssets, parameters, groupedBy) : IssuersOf(marked);
}

} // namespace vkvr
