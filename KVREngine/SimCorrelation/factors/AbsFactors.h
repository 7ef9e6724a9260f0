#pragma once

#include "SimCorrelation/factors/Factor.h"

/// What backs a structured-finance asset, from its sector worldwide down to one vintage in one country.
namespace vkvr {

struct GlobalAbsSectorFactor final : Factor {
    static inline NameStringPairs absSectorSubsectorMap;
    static inline NameMapStrDouble absSectorUplift;

    explicit GlobalAbsSectorFactor(std::string_view subsector);
};

struct GlobalAbsSubsectorFactor final : Factor {
    static inline NameMapStrDouble absSubsectorUplift;

    explicit GlobalAbsSubsectorFactor(std::string_view subsector);
};

struct LocalAbsSectorFactor final : Factor {
    static inline NameStringPairs absSectorSubsectorMap;
    static inline NameMapStrDouble absCountrySectorUplift;

    LocalAbsSectorFactor(std::string_view country, std::string_view subsector);
};

struct LocalAbsSubsectorFactor final : Factor {
    static inline NameMapStrDouble absCountrySubsectorUplift;

    LocalAbsSubsectorFactor(std::string_view country, std::string_view subsector);
};

/// A pool that is not static ("no") keeps buying, and so belongs to the latest vintage whatever its year.
struct LocalAbsSubsectorVintageFactor final : Factor {
    static inline NameMapStrDouble absCountrySubsectorVintageUplift;

    LocalAbsSubsectorVintageFactor(std::string_view country, std::string_view subsector, int originationYear,
                                   std::string_view staticPool);
};

} // namespace vkvr
