#pragma once

#include <functional>

namespace bench {

struct Cost {
    double seconds;
    /// Summed over all threads. On one thread it is the time that the work takes on an idle machine.
    double processorSeconds;
    double peakMegabytes;
};

/// What this process holds of the machine's memory.
double ResidentMegabytes();

/// What this process has allocated and not yet freed.
double HeapMegabytes();

/// Does the work in a child process, so that it inherits no heap, peak or settings from earlier work. Throws
/// when the work does.
double InChild(const std::function<double()>& work);

/// Likewise in a child process.
Cost CostOf(const std::function<void()>& work);

} // namespace bench
