#pragma once

#include "VireoKVR.h"
#include "adapters/DealFiles.h"
#include "adapters/RunKind.h"

namespace vkvr {

/// Takes one deal from its input file to its output file and the CSV summary. True when both were written,
/// also after a cancelled simulation; otherwise the log says why not.
bool RunAdapter(const DealFiles& files, RunKind kind, VKVR_ProgressCallback progress);

/// Empties the process-wide stores. Only the run settings outlive a call.
void ClearStores();

} // namespace vkvr
