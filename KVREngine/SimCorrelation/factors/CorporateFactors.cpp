/*
 * Builds the lookup keys of the industry factors, from the sector down to one industry in one
 * country. All of them pass the industry through the same key function, so that one spelling
 * serves all the tables.
 */
#include "SimCorrelation/factors/CorporateFactors.h"

#include "utils/Text.h"

namespace vkvr {
namespace {

std::string IndustryKey(std::string_view industry)
{
    return ToLower(NormalizeSovereignSector(industry));
}

} // namespace

IndustrySectorFactor::IndustrySectorFactor(AssetKind kind, std::string_view industry)
{
    if (const std::string* sector = translate(corpIndustrySectorMap, IndustryKey(industry),
                                              "[ IndustrySectorFactor ] No sector found for industry '"))
        lookUp(FactorKind::IndustrySector, corpSectorUplift, kind, *sector,
               "[ IndustrySectorFactor ] No sector correlation found for sector '");
}

IndustryFactor::IndustryFactor(AssetKind kind, std::string_view industry)
{
    // lookUp() sets the name but not the display name. The name is the normalized key, while this
    // keeps the industry as it was given, apart from case.
    setDisplayName(industry);
    lookUp(FactorKind::Industry, corpIndustryUplift, kind, IndustryKey(industry),
           "[ IndustryFactor ] No industry correlation found for industry '");
}

LocalIndustryFactor::LocalIndustryFactor(AssetKind kind, std::string_view country, std::string_view industry)
{
    lookUp(FactorKind::LocalIndustry, corpLocalIndustryUplift, kind,
           Concat({ToLower(country), " ", IndustryKey(industry)}),
           "[ LocalIndustryFactor ] No correlation found for local industry '");
}

} // namespace vkvr
