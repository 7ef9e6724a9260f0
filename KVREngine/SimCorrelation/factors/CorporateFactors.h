#pragma once

#include "SimCorrelation/factors/Factor.h"

/// What a company does, and how large it looms in the portfolio.
namespace vkvr {

struct IndustrySectorFactor final : Factor {
    static inline NameStringPairs corpIndustrySectorMap;
    static inline NameMapStrDouble corpSectorUplift;

    IndustrySectorFactor(AssetKind kind, std::string_view industry);
};

struct IndustryFactor final : Factor {
    static inline NameMapStrDouble corpIndustryUplift;

    IndustryFactor(AssetKind kind, std::string_view industry);
};

/// One industry in one country.
struct LocalIndustryFactor final : Factor {
    static inline NameMapStrDouble corpLocalIndustryUplift;

    LocalIndustryFactor(AssetKind kind, std::string_view country, std::string_view industry);
};

/// Shared by all issuers that the concentration stress picks, so that they tend to default together.
struct ObligorConcentrationStressFactor final : Factor {
    explicit ObligorConcentrationStressFactor(double uplift)
        : Factor(FactorKind::ObligorConcentration, "ocu_uplift", uplift)
    {}
};

} // namespace vkvr
