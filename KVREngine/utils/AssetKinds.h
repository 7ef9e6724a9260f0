#pragma once

#include "utils/LookupResult.h"

#include <string>
#include <string_view>

namespace vkvr {

/// What an asset is, and what kind of obligor stands behind it.
enum class AssetKind {
    Corporate = 0,
    Abs = 1,
    Crel = 2,
    Reit = 3,
    CorporateSme = 4,
    ProjectFinance = 5,
    /// The internal asset whose default drags down the projects of its country.
    SovereignCompanion = 6,
    Sovereign = 7,
    EuroAreaSovereign = 8,
    Shared = 9,
};

/// Chooses the builders, the reference data and the portfolio subset of an asset.
enum class AssetFamily {
    Corporate = 0,
    StructuredFinance = 1,
    CorporateSme = 2,
    ProjectFinance = 3,
    /// Not tied to one family; as a subset, the whole portfolio.
    Shared = 4,
    Unknown = 5,
};

AssetFamily AssetTypeToInterface(AssetKind kind);

/// The family's key in the uplift tables.
std::string_view AssetTypeInterfaceKey(AssetFamily family);

/// The family's "AType" text.
std::string_view AssetTypeInterfaceLabel(AssetFamily family);

// Tests of a text read from the deal; false when it is missing.
bool IsCorporate(const LookupResult<std::string>& assetType);
bool IsStructuredFinance(const LookupResult<std::string>& assetType);
bool IsCorpSme(const LookupResult<std::string>& assetType);
bool IsPf(const LookupResult<std::string>& assetType);
bool IsReits(const LookupResult<std::string>& subsector);
bool IsCrel(const LookupResult<std::string>& subsector);
bool IsResidentialProperty(const LookupResult<std::string>& collateralType);

/// Sovereigns correlate as banks do; any other industry is returned as it is.
std::string NormalizeSovereignSector(std::string_view industry);

} // namespace vkvr
