// The notional by industry and country. The names are those of the issuers' correlation factors, so an asset
// is reported where the simulation correlates it.

#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

#include "components/RatingScales.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

/// The name under which the issuer is correlated, which for a sovereign's industry is that of the banks.
std::string_view CorrelatedAs(const AssetBase& asset, FactorKind kind)
{
    const IFactor* factor = asset.getIssuer()->findFactor(kind);
    return factor != nullptr ? factor->getName() : std::string_view();
}

/// The name of the first of the factors that the issuer has, or else that of the asset's family.
std::string_view FirstFactorName(const AssetBase& asset, std::initializer_list<FactorKind> kinds)
{
    for (const FactorKind kind : kinds)
        if (const IFactor* factor = asset.getIssuer()->findFactor(kind))
            return factor->getDisplayName();
    return AssetTypeInterfaceKey(asset.getAssetTypeInterface());
}

/// The notional by name, such as a country. The first asset of a name decides its group, such as the region.
class GroupedNotionals {
public:
    void add(std::string_view name, std::string_view group, double notional)
    {
        rows_.try_emplace(name, Row{group}).first->second.notional += notional;
    }

    void tabulate(std::map<int, std::string>& names, std::map<int, std::string>& groups,
                  std::map<int, double>& shares, double total) const
    {
        for (int key = 0; const auto& [name, row] : rows_) {
            names[key] = name;
            groups[key] = row.group;
            shares[key] = QuotientOrZero(row.notional, total);
            ++key;
        }
    }

private:
    struct Row {
        std::string_view group;
        double notional = 0.0;
    };

    std::map<std::string_view, Row> rows_;
};

/// The notional of each rating on the scale, then their sum.
using NotionalByRating = std::array<double, rating::kScaleSize + 1>;
constexpr int kSumColumn = rating::kScaleSize;

std::string Capitalised(std::string_view name)
{
    return ToUpper(name.substr(0, 1)).append(name.substr(1));
}

/// By sector and country. The keys of the totals by country and by sector are made to sort last.
NameMap<NotionalByRating> CrossTable(const Assets& assets, FactorKind sectorKind)
{
    NameMap<NotionalByRating> table;
    for (const auto& asset : assets) {
        const std::string_view sectorName = CorrelatedAs(*asset, sectorKind);
        const std::string_view countryName = CorrelatedAs(*asset, FactorKind::Country);
        const int index = asset->getDerivedRatingIndex();
        if (sectorName.empty() || countryName.empty() || index == rating::kNotOnScale)
            continue;
        const std::string sector = Capitalised(sectorName);
        const std::string country = Capitalised(countryName);
        for (const std::string& key : {Concat({sector, ",", country}), Concat({"xSum,", country}),
                                       Concat({"xx", sector, ",", "Sum"})}) {
            NotionalByRating& row = table[key];
            row[static_cast<std::size_t>(index)] += asset->getNotional();
            row[kSumColumn] += asset->getNotional();
        }
    }
    return table;
}

NameMap<NotionalByRating> CrossTable(const Assets& assets, AssetFamily family)
{
    switch (family) {
    case AssetFamily::Corporate: return CrossTable(assets, FactorKind::Industry);
    case AssetFamily::StructuredFinance: return CrossTable(assets, FactorKind::AbsSubsector);
    default: return {};
    }
}

} // namespace

void PortfolioStatsAnalysis::ComputeIndustryProfile()
{
    GroupedNotionals industries;
    for (const auto& asset : assets_)
        industries.add(FirstFactorName(*asset, {FactorKind::Industry, FactorKind::AbsSubsector}),
                       FirstFactorName(*asset, {FactorKind::AbsSector, FactorKind::IndustrySector}),
                       asset->getNotional());
    industries.tabulate(labelRows(entry::kIndustryLabel), labelRows(entry::kIndustrySectorLabel),
                        valueRows(entry::kIndustryValue), total_);
}

void PortfolioStatsAnalysis::ComputeCountryProfile()
{
    GroupedNotionals countries;
    for (const auto& asset : assets_)
        countries.add(CorrelatedAs(*asset, FactorKind::Country), CorrelatedAs(*asset, FactorKind::Region),
                      asset->getNotional());
    countries.tabulate(labelRows(entry::kCountryLabel), labelRows(entry::kCountryRegionLabel),
                       valueRows(entry::kCountryValue), total_);
}

void PortfolioStatsAnalysis::ComputeIndustryDefaultProbability()
{
    std::map<std::string_view, WeightedAverage> byIndustry;
    for (const auto& asset : assets_)
        if (const auto& industry = asset->getIssuer()->getFactorName(FactorKind::Industry); !industry.empty())
            byIndustry[industry].add(asset->getOneYearPD(), asset->getNotional());

    auto& averages = valueRows(entry::kIndustryPd);
    for (int row = 0; const auto& [industry, pd] : byIndustry)
        averages[row++] = QuotientOrZero(pd.weightedSum, pd.weightSum);
}

void PortfolioStatsAnalysis::ComputeRatingSectorCountryProfile()
{
    auto& keys = labelRows(entry::kCountrySectorLabel);
    auto& ratings = labelRows(entry::kCountrySectorRatingLabel);
    auto& percentages = valueRows(entry::kCountrySectorValue);
    for (int row = 0; const auto& [key, notionals] : CrossTable(assets_, leadingFamily_)) {
        for (int column = 0; const double notional : notionals) {
            if (notional > 0.0) {
                keys[row] = key;
                ratings[row] = column == kSumColumn ? "Sum" : ratingLetterForIndex(column);
                percentages[row] = QuotientOrZero(notional, leadingFamilyTotal_) * 100.0;
                ++row;
            }
            ++column;
        }
    }
}

} // namespace vkvr
