#pragma once

#include "Job.h"

namespace dwellcore {

/// Throws, naming the line, for a row that does not fit the job's input fields.
std::vector<Home> ReadHomes(const Job& job);

/// One line per home, with two decimals.
void WriteResults(const Job& job, const Scenario& scenario, const std::vector<Home>& homes);

} // namespace dwellcore
