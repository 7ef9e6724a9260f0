#pragma once

#include "adapters/RunKind.h"
#include "xml/ElementIndex.h"

namespace vkvr {

/// The empty sections that a run fills, in the order in which they end the document. Only the portfolio's
/// properties and statistics exist in every run; the others are null unless it is a full one.
struct ResultSections {
    DOMElement* riskMeasures = nullptr;
    DOMElement* foreclosedRiskMeasures = nullptr;
    DOMElement* cashflowModel = nullptr;
    DOMElement* defaultTiming = nullptr;
    DOMElement* portfolioProperties = nullptr;
    DOMElement* portfolioStatistics = nullptr;
    DOMElement* defaultCountDistribution = nullptr;
    DOMElement* distribution = nullptr;
};

/// Removes the results that no later run keeps. The foreclosed risk measures, the cash-flow model and the
/// number of defaults are not among them: they survive a statistics-only run.
void DeleteOldResults(ElementIndex& deal);

/// Replaces each section of this kind of run by an empty one at the end of the root, which `index` lists.
ResultSections ResetResultSections(DOMElement& root, const ElementIndex& index, RunKind kind);

} // namespace vkvr
