#pragma once

#include "adapters/output/ResultSections.h"
#include "adapters/output/RiskTable.h"

#include <string>

namespace vkvr {

/// Fills the two sections of risk measures, without the foreclosed assets and with them, and returns the same
/// tables as lines of the CSV summary. Throws an InputError for a figure that is not finite.
std::string WriteRiskMeasures(const ResultSections& sections, const RiskTable& table,
                              const ForeclosedAssets& foreclosed, std::string_view inputName);

/// A column of a written section, in the order of its rows; nothing for a null section.
DoubleVector ReadRiskMeasureRdr(const DOMElement* section);
DoubleVector ReadRiskMeasureRrr(const DOMElement* section);

} // namespace vkvr
