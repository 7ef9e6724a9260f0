/*
 * Keeps a histogram of rates together with their exact sum, extremes and count. The mean uses the
 * sum, while quantile walks the buckets and so answers in steps of one bucket.
 */
#include "SimComponents/SimulationStatDistribution.h"

#include "platform/Log.h"

#include <functional>
#include <stdexcept>

namespace vkvr {

// add calls this before it touches any field, so the histogram stays as it was.
void SimulationStatDistribution::refuseNonFinite()
{
    throw std::range_error("a simulated loss or default rate is not a finite number");
}

SimulationStatDistribution& SimulationStatDistribution::merge(const EmpiricalDistribution& other)
{
    const auto& histogram = dynamic_cast<const SimulationStatDistribution&>(other);
    std::ranges::transform(counts_, histogram.counts_, counts_.begin(), std::plus());
    // An empty histogram holds a minimum of 1 and a maximum of 0, so merging one changes neither.
    minimum_ = std::min(minimum_, histogram.minimum_);
    maximum_ = std::max(maximum_, histogram.maximum_);
    sum_ += histogram.sum_;
    count_ += histogram.count_;
    return *this;
}

double SimulationStatDistribution::mean() const
{
    if (count_ >= 1)
        return sum_ / count_;
    VKVR_LOG(LM_WARNING,
             "%M %I(%t) [ SimulationStatDistribution ] Number of Elements in the Distribution is Zero!\n");
    return 0.0;
}

double SimulationStatDistribution::quantile(double probability) const
{
    if (probability <= 0.0)
        return 0.0;
    const int highestRank = count_ - 1;
    // With 101 values and probability 0.5 the rank is 50. If the 50th value lies in bucket 120,
    // the loop ends at 121 and the answer is 0.0121; from the last bucket it is 1.0001. The rank
    // stays below count_, so the loop ends within the buckets.
    const int rank = std::min(highestRank, CeilToInt(highestRank * probability));

    std::size_t bucketsTaken = 0;
    for (int valuesTaken = 0; valuesTaken < rank; ++bucketsTaken)
        valuesTaken += counts_[bucketsTaken];
    return static_cast<double>(bucketsTaken) / kResolution;
}

bool SimulationStatDistribution::operator==(const SimulationStatDistribution& other) const
{
    return counts_ == other.counts_ && minimum_ == other.minimum_ && maximum_ == other.maximum_ &&
           sum_ == other.sum_ && count_ == other.count_;
}

} // namespace vkvr
