/*
 * Combines and prints the statistics of the tasks; results are matched by position only, so sets
 * to be merged must list the same statistics in the same order.
 */
#include "simulation/SimulationResultSet.h"

namespace vkvr {

void SimulationResultSet::mergeFrom(const SimulationResultSet& other)
{
    if (results_.empty()) {
        for (const auto& result : other.results_)
            add(result->clone());
        return;
    }
    for (std::size_t position = 0; position < results_.size(); ++position)
        results_[position]->merge(*other.results_.at(position));
}

void SimulationResultSet::print() const
{
    for (const auto& result : results_)
        result->print();
}

} // namespace vkvr
