#pragma once

namespace vireo::progress {

/// The library's callback. Draws a bar when standard error is a terminal, and stops the simulation after
/// Ctrl-C.
bool Report(int percent);

void EraseBar();

/// True when the interrupt came in time to stop a simulation.
bool WasCancelled();

} // namespace vireo::progress
