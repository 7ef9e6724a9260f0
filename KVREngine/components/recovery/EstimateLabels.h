#pragma once

#include "utils/TableTypes.h"

namespace vkvr {

/// The recovery tables have a row for every estimate that is a multiple of this many percent.
inline constexpr int kEstimateStep = 5;
inline constexpr int kHighestEstimate = 100;

/// From 35 to "re 35%".
std::map<int, std::string> buildRecoveryEstimateLabels();

/// From "re 35%" to its recovery rating, "rr4 (average: 31-50%)".
NameStringPairs buildRecoveryBucketLabels();

} // namespace vkvr
