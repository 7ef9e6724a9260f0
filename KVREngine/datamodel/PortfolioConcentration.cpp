// The portfolio's concentrations, rates, delinquency and collateral.

#include "datamodel/Portfolio.h"

#include "datamodel/Obligors.h"
#include "utils/Numbers.h"

#include <set>
#include <utility>

namespace vkvr {
namespace {

constexpr double kFiftyBasisPoints = 0.005;

// An asset whose issuer has no factor of that kind is summed under the empty name that
// getFactorName returns.
template <class Amount>
NameDoublePairs SumByFactor(const Assets& assets, AssetFamily family, FactorKind kind, Amount amount)
{
    NameDoublePairs sums;
    for (const auto& asset : assets)
        if (asset->getAssetTypeInterface() == family)
            sums[asset->getIssuer()->getFactorName(kind)] += amount(*asset);
    return sums;
}

/// In structured finance the subsector takes the place of the industry.
template <class Amount>
NameDoublePairs SumByIndustry(const Assets& assets, AssetFamily family, Amount amount)
{
    const FactorKind kind =
        family == AssetFamily::StructuredFinance ? FactorKind::AbsSubsector : FactorKind::Industry;
    NameDoublePairs sums = SumByFactor(assets, family, kind, amount);
    sums.erase("");
    return sums;
}

double NotionalOf(const AssetBase& asset)
{
    return asset.getNotional();
}

/// Of equal sums the first name wins; a sum that is not positive never does.
std::pair<std::string, double> Largest(const NameDoublePairs& sums)
{
    std::pair<std::string, double> largest{" ", 0.0};
    for (const auto& entry : sums)
        if (entry.second > largest.second)
            largest = entry;
    return largest;
}

// The divisor is the caller's total and not the sum of the groups. Both callers pass
// totalNotional(), so the share is one of everything in view, tranches included, even though the
// groups cover a single family.
NamedShare LargestShare(const NameDoublePairs& notionals, double total)
{
    const auto [name, notional] = Largest(notionals);
    return {name, Share(notional, total)};
}

// All first-lien properties of an asset are added up, so its loan-to-value is measured against
// their joint value.
double FirstLienValue(const CollateralItems& items)
{
    double value = 0.0;
    for (const auto& item : items)
        if (item->isFirstLienProperty())
            value += PositivePart(item->getValue());
    return value;
}

} // namespace

double Portfolio::delinquentBalance(int lowestDays, int highestDays) const
{
    // Both ends count, so adjoining bands must not share a day: 30 to 59 is followed by 60 to 89.
    // With SME loans of 60 at 45 days and 40 at 0 days and no tranches in view, the band 30 to 59
    // gives 60 / 100 = 0.6.
    const double delinquent = notionalWhere([=](const AssetBase& asset) {
        return asset.getAssetTypeInterface() == AssetFamily::CorporateSme &&
               asset.getDaysDelinquent() >= lowestDays && asset.getDaysDelinquent() <= highestDays;
    });
    return Share(PositivePart(delinquent), notionalByAssetType(AssetFamily::CorporateSme));
}

// Looks at the SME loans still in view. removeDefaultedAssets takes defaulted ones out for good,
// so a call after it no longer sees them.
double Portfolio::averageDaysDelinquentDefaulted() const
{
    WeightedAverage days;
    for (const auto& asset : current_.assets)
        if (asset->getAssetTypeInterface() == AssetFamily::CorporateSme && asset->isDefaulted())
            days.add(asset->getDaysDelinquent(), asset->getNotional());
    return QuotientOrZero(days.weightedSum, days.weightSum);
}

double Portfolio::floatRatePct() const
{
    // Tranches in view enlarge the divisor but not the numerator: 50 floating and 50 fixed beside
    // a tranche of 100 give 50 / 200 = 0.25.
    return Share(notionalWhere([](const AssetBase& asset) { return !asset.getInterestTerms().isFixed(); }),
                 totalNotional());
}

double Portfolio::floatRateSpread() const
{
    // Fixed-rate assets are skipped altogether, so they do not dilute the margin. Notionals of 100
    // at 0.02 and 300 at 0.04 average (2 + 12) / 400 = 0.035.
    WeightedAverage margin;
    for (const auto& asset : current_.assets)
        if (!asset->getInterestTerms().isFixed())
            margin.add(asset->getInterestTerms().margin, asset->getNotional());
    return margin.value();
}

double Portfolio::amortisingNotionalPct() const
{
    const double amortising =
        notionalWhere([](const AssetBase& asset) { return asset.getAmortisation()->isAmortising(); });
    return Share(PositivePart(amortising), totalNotional());
}

double Portfolio::largestObligorsNotionalPct(int count) const
{
    const std::vector<Obligor> ranking = RankedObligorsOf(current_.assets);
    double largest = 0.0;
    // std::cmp_less compares by value across signed and unsigned, so a negative count takes no
    // obligor instead of turning into a huge number. A count beyond the ranking takes them all.
    for (std::size_t rank = 0; rank < ranking.size() && std::cmp_less(rank, count); ++rank)
        largest += ranking[rank].notional;
    return Share(PositivePart(largest), totalNotional());
}

double Portfolio::obligors50bpsPct() const
{
    const double total = totalNotional();
    // Worked out once, so that each obligor costs a multiplication. With a total of 1000, an
    // obligor of 6 has a share of 0.006 and is counted, while one of 4 has 0.004 and is not.
    // ObligorsOf drops negative ids, but their assets remain in the total.
    const double perUnit = Share(1.0, total);
    double large = 0.0;
    for (const auto& [id, notional] : ObligorsOf(current_.assets))
        if (notional * perUnit > kFiftyBasisPoints)
            large += notional;
    return Share(large, total);
}

int Portfolio::ocuObligors() const
{
    // An id counts once, however many assets it has, if the issuer of any of them has the factor.
    // The list of issuers in view would not do, as it keeps a single issuer per id.
    std::set<int> ids;
    for (const auto& asset : current_.assets)
        if (asset->getIssuer()->hasOcuFactor())
            ids.insert(asset->getIssuer()->getId());
    return static_cast<int>(ids.size());
}

CollateralLevel Portfolio::waCollateralLevel() const
{
    WeightedAverage loanToValue;
    double firstLienNotional = 0.0;
    for (const auto& asset : current_.assets) {
        const CollateralItems* items = asset->getRecovery()->getCollateralItems();
        // One asset without collateral items voids the figures for the whole view, whatever has
        // been added up so far.
        if (items == nullptr)
            return {};
        if (const double value = FirstLienValue(*items); value > 0.0) {
            const double notional = asset->getNotional();
            firstLienNotional += notional;
            // The loan-to-value is itself weighted by the notional. A loan of 80 on a value of 100
            // adds 80 * 0.8 = 64 and one of 120 on 100 adds 144, which gives 208 / 200 = 1.04.
            // Assets without first-lien value stay out of this average but still count in the
            // divisor of the first-lien share.
            loanToValue.weightedSum += notional * (notional / value);
            loanToValue.weightSum += PositivePart(notional);
        }
    }
    // A positive weight also means a positive total notional, since the same assets are in it, so
    // the plain division below has a divisor above zero.
    if (loanToValue.weightSum <= 0.0)
        return {};
    return {loanToValue.value(), firstLienNotional / totalNotional()};
}

NamedShare Portfolio::largestIndustry(AssetFamily family) const
{
    return LargestShare(SumByIndustry(current_.assets, family, NotionalOf), totalNotional());
}

NamedShare Portfolio::largestCountry(AssetFamily family) const
{
    return LargestShare(SumByFactor(current_.assets, family, FactorKind::Country, NotionalOf),
                        totalNotional());
}

double Portfolio::realEstatePct(AssetFamily family) const
{
    // Not const, because operator[] enters a missing name with a sum of zero. The two names must
    // match the factors' display names exactly.
    NameDoublePairs notionals = SumByIndustry(current_.assets, family, NotionalOf);
    return Share(notionals["real estate"] + notionals["building and materials"], totalNotional());
}

std::string Portfolio::largestIndustryByObligors(AssetFamily family) const
{
    // Each asset adds 1, so an issuer with three assets counts three times. Twelve assets in
    // "retail" give "retail", four blanks and "12"; a count of zero means that no industry was
    // found.
    const auto [industry, count] =
        Largest(SumByIndustry(current_.assets, family, [](const AssetBase&) { return 1.0; }));
    return count > 0.0 ? industry + "    " + IntToString(TruncateToInt(count)) : std::string();
}

} // namespace vkvr
