#pragma once

#include <ostream>
#include <string>

namespace vireo {

/// The tables of one run's CSV summary, in percent. The one with the foreclosed assets is left out when they
/// make no difference.
void PrintRiskMeasures(std::ostream& out, const std::string& summary);

} // namespace vireo
