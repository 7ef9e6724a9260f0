#pragma once

namespace vireo::progress {

/// From now on Ctrl-C asks the simulation to stop; a second one ends the program at once.
void CatchInterrupt();

/// The library's callback. Draws a bar when standard error is a terminal.
bool Report(int percent);

void EraseBar();

bool WasInterrupted();

/// True when the interrupt came in time to stop a simulation.
bool WasCancelled();

} // namespace vireo::progress
