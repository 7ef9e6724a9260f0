#pragma once

#include "utils/LookupResult.h"
#include "xml/ElementIndex.h"

namespace vkvr {

/// What a deal says about its portfolio.
struct PortfolioElements {
    /// The issuer-concentration stresses; null when the deal has none.
    DOMElement* paraIcs = nullptr;
    /// In document order.
    Elements assets;
    Elements innerCdos;
    /// The folder of the residential recovery engine.
    LookupResult<std::string> engineFolder;
};

/// Files an error unless the deal has exactly one "Ptfl".
PortfolioElements FindPortfolioElements(const ElementIndex& deal);

} // namespace vkvr
