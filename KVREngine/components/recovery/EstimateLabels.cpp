/*
 * Names the recovery estimates from 0 to 100 % and assigns each name to the rating band that holds
 * its percentage.
 */
#include "components/recovery/EstimateLabels.h"

#include "utils/Numbers.h"

namespace vkvr {

std::map<int, std::string> buildRecoveryEstimateLabels()
{
    std::map<int, std::string> labels;
    for (int percent = 0; percent <= kHighestEstimate; percent += kEstimateStep)
        labels[percent] = "re " + IntToString(percent) + "%";
    return labels;
}

NameStringPairs buildRecoveryBucketLabels()
{
    const std::map<int, const char*> bucketsByUpperBound{
        {10, "rr6 (poor: 0-10%)"},  {30, "rr5 (below average: 11-30%)"}, {50, "rr4 (average: 31-50%)"},
        {70, "rr3 (good: 51-70%)"}, {90, "rr2 (superior: 71-90%)"},      {100, "rr1 (outstanding: 91-100%)"}};
    NameStringPairs buckets;
    // lower_bound takes the first upper bound not below the estimate: 30 stays in rr5, 35 goes to
    // rr4. The bound of 100 keeps the iterator off the end.
    for (const auto& [percent, label] : buildRecoveryEstimateLabels())
        buckets[label] = bucketsByUpperBound.lower_bound(percent)->second;
    return buckets;
}

} // namespace vkvr
