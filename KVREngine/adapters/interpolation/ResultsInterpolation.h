#pragma once

#include "VireoKVR.h"
#include "adapters/DealFiles.h"

namespace vkvr {

/// A grid as the host passes it. With a count of 0 or less, the deal's own grid takes its place.
struct HostGrid {
    const double* values = nullptr;
    int count = 0;
};

struct InterpolationRequest {
    bool runFirst = false;
    HostGrid warfs;
    HostGrid warrs;
};

/// Adds a table for each grid to the results of a simulation. True when the output was written with every
/// table that was due; otherwise the log says why not.
bool InterpolateResults(const DealFiles& files, const InterpolationRequest& request,
                        VKVR_ProgressCallback progress);

} // namespace vkvr
