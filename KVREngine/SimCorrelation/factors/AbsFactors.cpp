/*
 * Builds the lookup keys of the structured-finance factors and leaves the search, and the message
 * when it fails, to the base class. The sector factors need two tables, first from subsector to
 * sector and then from sector to uplift, while the others go to their uplift table directly. Keys
 * are lower-cased text joined by single spaces, from the widest part to the narrowest.
 */
#include "SimCorrelation/factors/AbsFactors.h"

#include "utils/Text.h"

namespace vkvr {
namespace {

constexpr std::string_view kLatestVintage = "v1";

std::map<int, std::string_view> buildVintageBuckets()
{
    struct Span {
        int firstYear;
        int lastYear;
        std::string_view bucket;
    };
    std::map<int, std::string_view> buckets;
    // Both end years belong to their span, so the table covers 1995 to 2015 without a gap.
    for (const Span& span :
         {Span{1995, 2004, "v3"}, Span{2005, 2009, "v2"}, Span{2010, 2015, kLatestVintage}})
        for (int year = span.firstYear; year <= span.lastYear; ++year)
            buckets[year] = span.bucket;
    return buckets;
}

std::string_view VintageOf(int originationYear, std::string_view staticPool)
{
    static const auto buckets = buildVintageBuckets();
    const std::string_view* bucket = FindEntry(buckets, originationYear);
    // A year outside the table counts as the latest vintage, as does any pool marked "no". With a
    // static pool, 2007 gives "v2"; with "no" it gives "v1", and so does 1990 either way.
    return bucket == nullptr || Normalize(staticPool) == "no" ? kLatestVintage : *bucket;
}

} // namespace

GlobalAbsSectorFactor::GlobalAbsSectorFactor(std::string_view subsector)
{
    // If the subsector has no sector, translate() has already left its message, and the factor
    // stays without kind, name and loading.
    if (const std::string* sector = translate(absSectorSubsectorMap, ToLower(subsector),
                                              "[ GlobalAbsSectorFactor ] No sector found for subsector '"))
        lookUp(FactorKind::AbsSector, absSectorUplift, AssetKind::Abs, *sector,
               "[ GlobalAbsSectorFactor ] No sector correlation found for sector '");
}

GlobalAbsSubsectorFactor::GlobalAbsSubsectorFactor(std::string_view subsector)
{
    lookUp(FactorKind::AbsSubsector, absSubsectorUplift, AssetKind::Abs, ToLower(subsector),
           "[ GlobalAbsSubsectorFactor ] No uplift found for subsector '");
}

LocalAbsSectorFactor::LocalAbsSectorFactor(std::string_view country, std::string_view subsector)
{
    // This table is a separate one from the table of the same name in GlobalAbsSectorFactor, so
    // each has to be filled.
    if (const std::string* sector = translate(absSectorSubsectorMap, ToLower(subsector),
                                              "[ LocalAbsSectorFactor ] No sector found for subsector '"))
        lookUp(FactorKind::LocalAbsSector, absCountrySectorUplift, AssetKind::Abs,
               Concat({ToLower(country), " ", *sector}),
               "[ LocalAbsSectorFactor ] No local sector correlation found for local sector '");
}

LocalAbsSubsectorFactor::LocalAbsSubsectorFactor(std::string_view country, std::string_view subsector)
{
    lookUp(FactorKind::LocalAbsSubsector, absCountrySubsectorUplift, AssetKind::Abs,
           ToLower(Concat({country, " ", subsector})),
           "[ LocalAbsSubsectorFactor ] No uplift found for local subsector '");
}

LocalAbsSubsectorVintageFactor::LocalAbsSubsectorVintageFactor(std::string_view country,
                                                               std::string_view subsector,
                                                               int originationYear,
                                                               std::string_view staticPool)
{
    // Country "US", subsector "Auto" and a static pool of 2007 give the key "us auto v2", which
    // also becomes the factor's name.
    lookUp(FactorKind::LocalAbsSubsectorVintage, absCountrySubsectorVintageUplift, AssetKind::Abs,
           ToLower(Concat({country, " ", subsector, " ", VintageOf(originationYear, staticPool)})),
           "[ LocalAbsSubsectorVintageFactor ] No uplift found for local subsector vintage '");
}

} // namespace vkvr
