#pragma once

#include "datamodel/Portfolio.h"
#include "xml/Dom.h"

/// What "OutPortfolioStats" holds for which subset.
namespace vkvr {

/// Opens the corporate subset, whatever the assets. The defaulted ones must still be in the portfolio.
void WriteRecoveryTiming(DOMElement& section, const Portfolio& portfolio);

/// The profile of each subset that has assets. Leaves the whole portfolio in view.
void WritePortfolioStatistics(DOMElement& section, Portfolio& portfolio);

} // namespace vkvr
