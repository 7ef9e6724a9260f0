#pragma once

#include "adapters/output/RiskTable.h"
#include "datamodel/Portfolio.h"
#include "xml/Dom.h"

/// The section "OutCashflowModel": what a cash-flow model of a corporate deal takes as its input.
namespace vkvr {

struct CashflowProfile {
    /// The key of the default-timing tables: ten times the average life in whole years.
    int walKey = 0;
    NamedShare largestCorporateCountry;
};

/// Nothing unless more than 80 % of the notional is corporate.
std::optional<CashflowProfile> CashflowProfileOf(const Portfolio& portfolio);

/// Fills the empty section, and moves it to the end of the document.
void WriteCashflowModelInputs(DOMElement& section, const RiskTable& risks, const CashflowProfile& profile);

/// Replaces the section's table of that name. Each entry is a column, with its key in row 0.
void WriteCashflowTable(DOMElement& section, std::string_view name, const DblVecDoublePairs& columns);

} // namespace vkvr
