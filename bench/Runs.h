#pragma once

#include "Deals.h"
#include "Measure.h"

/// The work that is measured: calls of the shared library's exports. Each throws when the run fails.
namespace bench {

Cost StatisticsRun(const Deal& deal);
Cost Simulation(const Deal& deal);

/// The cost of the deal's trials alone: that of a simulation with this many trials more than another.
Cost Trials(const Deal& deal);

/// By how many per cent a measure of the process grows between two calls of a series of simulations.
double GrowthOverCalls(const Deal& deal, int fromCall, int toCall, double (*measure)());

} // namespace bench
