/*
 * Gives every factor its identity, its order and its text form, working only through the virtual
 * getters of the concrete classes. Kind and name decide both equality and order; the loading takes
 * no part, so two issuers with different loadings can still share a factor.
 */
#include "SimCorrelation/factors/IFactor.h"

#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

#include <map>

namespace vkvr {

std::string IFactor::getType() const
{
    // Built once, on first use. A new FactorKind needs an entry here, or at() below throws
    // std::out_of_range. None has two empty texts, so a failed look-up yields an empty type.
    static const std::map<FactorKind, std::pair<std::string_view, std::string_view>> texts{
        {FactorKind::None, {}},
        {FactorKind::Country, {"03_", table::kCountryUplift}},
        {FactorKind::Region, {"04_", table::kRegionUplift}},
        {FactorKind::IndustrySector, {"05_", table::kCorpSectorUplift}},
        {FactorKind::GlobalBase, {"06_", table::kGlobalBase}},
        {FactorKind::AbsSector, {"07_", table::kAbsSectorUplift}},
        {FactorKind::AbsSubsector, {"08_", table::kAbsSubsectorUplift}},
        {FactorKind::LocalAbsSector, {"09_", table::kAbsCountrySectorUplift}},
        {FactorKind::LocalAbsSubsector, {"10_", table::kAbsCountrySubsectorUplift}},
        {FactorKind::LocalAbsSubsectorVintage, {"11_", table::kAbsCountrySubsectorVintageUplift}},
        {FactorKind::EmergingMarket, {"12_", table::kEmergingMarketRegionMap}},
        {FactorKind::ObligorConcentration, {"13_", "ocu_uplift"}},
        {FactorKind::Industry, {"14_", table::kCorpIndustryUplift}},
        {FactorKind::LocalIndustry, {"15_", table::kCorpLocalIndustryUplift}},
        {FactorKind::CountryRegion, {"16_", table::kLocalRegionUplift}},
    };
    const auto& [number, tableName] = texts.at(getKind());
    return ToLower(Concat({number, tableName}));
}

std::string IFactor::describe() const
{
    const double loading = getLoading();
    // The square gives back the uplift: a loading of 0.5 prints as 0.5 from 0.25.
    return Concat({"Factor type [ ", getType(), " ], name [ ", getName(), " ], uplift [ ",
                   DoubleToGeneralString(loading), " from ", DoubleToGeneralString(loading * loading), " ]"});
}

bool IFactor::operator==(const IFactor& other) const
{
    return getKind() == other.getKind() && getName() == other.getName();
}

bool IFactor::operator<(const IFactor& other) const
{
    // Must agree with operator==: two factors are equal exactly when neither is less than the
    // other.
    return getKind() != other.getKind() ? getKind() < other.getKind() : getName() < other.getName();
}

} // namespace vkvr
