#pragma once

#include "simulation/SimulationResultSet.h"

namespace vkvr {

/// Carries out the Monte Carlo simulation of one run.
class SimulationManager {
public:
    virtual ~SimulationManager() = default;

    /// Called once. After a cancellation the results are those of the trials done so far.
    virtual Handle<SimulationResultSet> run() = 0;
};

} // namespace vkvr
