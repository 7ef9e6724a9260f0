#pragma once

#include "Deals.h"
#include "Measure.h"

/// The work that is measured: calls of the shared library's exports. Each throws when the run fails.
namespace bench {

Cost StatisticsRun(const Deal& deal);
Cost Simulation(const Deal& deal);

/// The cost of the deal's trials alone: that of a simulation with this many trials more than another.
Cost Trials(const Deal& deal);

/// The mean number of defaults in a trial of the simulation that ran last, from its output.
double MeanDefaultsOfLastSimulation();

/// By how many per cent a measure of the process grows over a series of simulations: its mean after each of
/// the last ten calls, against that of the second ten.
double GrowthOverCalls(const Deal& deal, int calls, double (*measure)());

} // namespace bench
