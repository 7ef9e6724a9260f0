#pragma once

#include "datamodel/Portfolio.h"
#include "xml/Dom.h"

/// The figures of one subset, as attributes of its element in "OutPortfolioProps". Both writers leave the
/// whole portfolio in view.
namespace vkvr {

/// The two figures about defaulted assets, which must still be in the portfolio.
void WriteDelinquencyProperties(DOMElement& section, AssetFamily subset, Portfolio& portfolio);

/// All the others.
void WritePortfolioProperties(DOMElement& section, AssetFamily subset, Portfolio& portfolio);

} // namespace vkvr
