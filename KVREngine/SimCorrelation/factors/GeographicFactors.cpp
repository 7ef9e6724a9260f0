/*
 * Builds the factors for an issuer's place, from the world down to a part of a country. Region,
 * country and country region rely on the base class's lookup, which names a factor after its key.
 * The global base and emerging market factors have fixed names instead, so they set kind, name and
 * loading themselves.
 */
#include "SimCorrelation/factors/GeographicFactors.h"

#include "utils/Text.h"
#include "utils/Vocabulary.h"

namespace vkvr {

GlobalBaseFactor::GlobalBaseFactor(AssetKind kind)
{
    // The uplift depends on the asset kind but the name does not, so issuers of different kinds
    // can carry this factor with different loadings.
    const LookupResult<double> uplift = findUplift(globalBase, kind, "global base");
    if (!uplift.found()) {
        complain("[ GlobalBaseFactor ] Uplift for '", AssetTypeInterfaceKey(AssetTypeToInterface(kind)),
                 "' not found in global base map.");
        return;
    }
    setType(FactorKind::GlobalBase);
    setName(table::kGlobalBase);
    setLoading(uplift.value);
}

EmergingMarketFactor::EmergingMarketFactor(AssetKind kind, std::string_view country)
{
    // Two tables in turn: country to region, then region to a flag. A gap in either ends the
    // construction with a message and no kind or name.
    const std::string* region =
        translate(countryRegionMap, ToLower(country), "[ EmergingMarketFactor ] Country '",
                  "' not found in country region map.");
    if (region == nullptr)
        return;
    const std::string* emerging =
        translate(emergingMarketRegionMap, *region, "[ EmergingMarketFactor ] Region '",
                  "' not found in emerging market map.");
    if (emerging == nullptr)
        return;

    // Kind and name are set before the flag is tested, so a region whose flag is not "1" still
    // yields a named factor, with a loading of 0 and no message.
    setType(FactorKind::EmergingMarket);
    setName(table::kEmergingMarketRegionMap);
    if (*emerging != "1")
        return;
    if (const LookupResult<double> uplift = findUplift(emergingMarketBase, kind, "em base"); uplift.found())
        setLoading(uplift.value);
    else
        complain("[ EmergingMarketFactor ] No correlation found for region '", *region);
}

RegionFactor::RegionFactor(AssetKind kind, std::string_view country)
{
    // Uses this struct's own country table, not the one in EmergingMarketFactor.
    if (const std::string* region =
            translate(countryRegionMap, ToLower(country), "[ RegionFactor ] No region found for country '"))
        lookUp(FactorKind::Region, regionUplift, kind, *region,
               "[ RegionFactor ] No region correlation found for region '");
}

CountryFactor::CountryFactor(AssetKind kind, std::string_view country)
{
    lookUp(FactorKind::Country, countryUplift, kind, ToLower(country),
           "[ CountryFactor ] No country correlation found for country '");
}

CountryRegionFactor::CountryRegionFactor(AssetKind kind, std::string_view countryRegion)
{
    // The key is the country region alone, without the country in front.
    lookUp(FactorKind::CountryRegion, localRegionUplift, kind, ToLower(countryRegion),
           "[ CountryRegionFactor ] No country region correlation found for country region'");
}

} // namespace vkvr
