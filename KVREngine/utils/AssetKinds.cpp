/*
 * Sorts asset kinds into families, gives each family its texts, and tests texts of the deal
 * against fixed words. The family's numeric value is the index into both text arrays, so the enum
 * and the arrays have to change together. The Is... tests all go through Reads, which treats a
 * missing entry as no match.
 */
#include "utils/AssetKinds.h"

#include "platform/Log.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

#include <array>
#include <span>

namespace vkvr {
namespace {

// Both in the order of AssetFamily.
constexpr std::array<std::string_view, 5> kFamilyKeys{"corporate", "abs", "sme", "pf", "shared_name"};
// One entry shorter than the keys: Shared has the key "shared_name" but no label, so asking for
// its label logs an error and gives "unknown_asset".
constexpr std::array<std::string_view, 4> kFamilyLabels{"corporate", "structured finance", "corpsme", "pf"};

// The bounds check also catches Unknown, whose value 5 lies past the end of both arrays.
std::string_view TextOf(AssetFamily family, std::span<const std::string_view> texts)
{
    if (const auto index = static_cast<std::size_t>(family); index < texts.size())
        return texts[index];
    VKVR_LOG(LM_ERROR, "%M %I(%t) [ GENERICCPP_ADAPTER ] Unknown asset type info.\n");
    return "unknown_asset";
}

// Only the entry is normalized, so the word has to be given trimmed and in lower case.
bool Reads(const LookupResult<std::string>& entry, std::string_view word)
{
    return entry.found() && Normalize(entry.value) == word;
}

} // namespace

// The switch has no default, which lets a compiler warn when a new AssetKind is not handled. The
// lines after it are reached only by a value that is none of the enumerators.
AssetFamily AssetTypeToInterface(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Corporate: return AssetFamily::Corporate;
    case AssetKind::Abs:
    case AssetKind::Crel:
    case AssetKind::Reit: return AssetFamily::StructuredFinance;
    case AssetKind::CorporateSme: return AssetFamily::CorporateSme;
    case AssetKind::ProjectFinance:
    case AssetKind::SovereignCompanion:
    case AssetKind::Sovereign:
    case AssetKind::EuroAreaSovereign: return AssetFamily::ProjectFinance;
    case AssetKind::Shared: return AssetFamily::Shared;
    }
    VKVR_LOG(LM_ERROR, "%M %I(%t) [ GENERICCPP_ADAPTER ] Unknown asset type interface info.\n");
    return AssetFamily::Unknown;
}

std::string_view AssetTypeInterfaceKey(AssetFamily family)
{
    return TextOf(family, kFamilyKeys);
}

std::string_view AssetTypeInterfaceLabel(AssetFamily family)
{
    return TextOf(family, kFamilyLabels);
}

bool IsCorporate(const LookupResult<std::string>& assetType)
{
    return Reads(assetType, AssetTypeInterfaceLabel(AssetFamily::Corporate));
}

bool IsStructuredFinance(const LookupResult<std::string>& assetType)
{
    return Reads(assetType, AssetTypeInterfaceLabel(AssetFamily::StructuredFinance));
}

bool IsCorpSme(const LookupResult<std::string>& assetType)
{
    return Reads(assetType, AssetTypeInterfaceLabel(AssetFamily::CorporateSme));
}

bool IsPf(const LookupResult<std::string>& assetType)
{
    return Reads(assetType, AssetTypeInterfaceLabel(AssetFamily::ProjectFinance));
}

bool IsReits(const LookupResult<std::string>& subsector)
{
    return Reads(subsector, "reits commercial") || Reads(subsector, "reits residential");
}

bool IsCrel(const LookupResult<std::string>& subsector)
{
    return Reads(subsector, "crel");
}

bool IsResidentialProperty(const LookupResult<std::string>& collateralType)
{
    return Reads(collateralType, word::kResidentialProperty);
}

// The comparison ignores case and outer blanks, but an industry that does not match is returned
// with its own spelling.
std::string NormalizeSovereignSector(std::string_view industry)
{
    return std::string(Normalize(industry) == word::kSovereign ? word::kBankingAndFinance : industry);
}

} // namespace vkvr
