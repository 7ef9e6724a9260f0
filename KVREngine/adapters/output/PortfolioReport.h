#pragma once

#include "adapters/output/ResultSections.h"
#include "datamodel/Portfolio.h"

namespace vkvr {

/// Writes all that needs no simulation: the asset records, the portfolio's properties and its statistics.
/// On the way the defaulted assets leave the portfolio for good, once the figures about them are written.
void WritePortfolioReport(Portfolio& portfolio, const Elements& assetElements,
                          const ResultSections& sections);

} // namespace vkvr
