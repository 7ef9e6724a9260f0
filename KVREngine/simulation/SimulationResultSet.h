#pragma once

#include "SimComponents/SimulationComponentResult.h"

#include <vector>

namespace vkvr {

/// One result per statistic: losses, number of defaults, convergence and default timing, as far as they ran.
class SimulationResultSet {
public:
    using Results = std::vector<Handle<SimulationComponentResult>>;

    void add(const Handle<SimulationComponentResult>& result) { results_.push_back(result); }

    /// Position by position; an empty set takes copies.
    void mergeFrom(const SimulationResultSet& other);

    void print() const;

    const Results& results() const { return results_; }

    /// Null when the set holds no result of that class.
    template <class Result>
    Result* find() const
    {
        for (const auto& result : results_)
            if (auto* found = dynamic_cast<Result*>(result.get()))
                return found;
        return nullptr;
    }

private:
    Results results_;
};

} // namespace vkvr
