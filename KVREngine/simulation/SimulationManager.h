#pragma once

#include "math/random/StockSeeds.h"
#include "simulation/SimulationResultSet.h"

namespace vkvr {

/// More tasks would repeat each other's random numbers.
inline constexpr int kMaxTasks = static_cast<int>(kStockSeedSets);

/// Carries out the Monte Carlo simulation of one run.
class SimulationManager {
public:
    virtual ~SimulationManager() = default;

    /// Called once. After a cancellation the results are those of the trials done so far.
    virtual Handle<SimulationResultSet> run() = 0;
};

} // namespace vkvr
