#pragma once

#include "adapters/PortfolioElements.h"
#include "datamodel/Portfolio.h"

namespace vkvr {

/// Builds the deal's tranches, issuers and assets, and of them the portfolio. Empty when an error has been
/// filed. Throws for a date that is no date, and for a home that the residential analysis cannot take.
Handle<Portfolio> CreatePortfolioFromXml(const PortfolioElements& elements);

} // namespace vkvr
