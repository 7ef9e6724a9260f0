#pragma once

#include "utils/AssetKinds.h"
#include "xml/Dom.h"

#include <string_view>

namespace vkvr {

/// As a subset, the whole portfolio.
inline constexpr AssetFamily kWholePortfolio = AssetFamily::Shared;

/// The element that holds the properties or the distributions of a subset.
constexpr std::string_view SubsetTagName(AssetFamily subset)
{
    switch (subset) {
    case AssetFamily::Corporate: return "PtflCorp";
    case AssetFamily::StructuredFinance: return "PtflABS";
    case AssetFamily::CorporateSme: return "PtflCorpSME";
    case AssetFamily::ProjectFinance: return "PtflPF";
    default: return "PtflAll";
    }
}

/// The subset's element in a result section, which is appended when it is first asked for.
inline DOMElement& SubsetElement(DOMElement& section, AssetFamily subset)
{
    return FindOrAppendChild(section, SubsetTagName(subset));
}

} // namespace vkvr
