#pragma once

#include "Deals.h"
#include "Measure.h"

/// The work that no run can avoid, against which the runs are measured.
namespace bench {

/// Issuers plus factors.
int NormalsPerTrial(const Deal& deal);

/// The floor: draws only the normals of the deal's trials, shared among its threads.
Cost Floor(const Deal& deal, int normalsPerTrial);

/// Reads the deal as a run does, schema included, and writes it back.
Cost ParseAndRewrite(const Deal& deal);

} // namespace bench
