#pragma once

#include "SimCorrelation/factors/Factor.h"

/// Where an issuer is, from the whole world down to a part of a country.
namespace vkvr {

struct GlobalBaseFactor final : Factor {
    static inline NameMapStrDouble globalBase;

    explicit GlobalBaseFactor(AssetKind kind);
};

/// Every issuer has it, with a loading of 0 outside the emerging markets.
struct EmergingMarketFactor final : Factor {
    static inline NameStringPairs countryRegionMap;
    static inline NameStringPairs emergingMarketRegionMap;
    static inline NameMapStrDouble emergingMarketBase;

    EmergingMarketFactor(AssetKind kind, std::string_view country);
};

struct RegionFactor final : Factor {
    static inline NameStringPairs countryRegionMap;
    static inline NameMapStrDouble regionUplift;

    RegionFactor(AssetKind kind, std::string_view country);
};

struct CountryFactor final : Factor {
    static inline NameMapStrDouble countryUplift;

    CountryFactor(AssetKind kind, std::string_view country);
};

/// The part of its country in which a project lies.
struct CountryRegionFactor final : Factor {
    static inline NameMapStrDouble localRegionUplift;

    CountryRegionFactor(AssetKind kind, std::string_view countryRegion);
};

} // namespace vkvr
