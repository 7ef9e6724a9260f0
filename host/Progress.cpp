/*
 * Draws a simulation's progress bar and passes on an interrupt. The flags are atomic because
 * reports come on the simulation's threads.
 */
#include "Progress.h"

#include "Interrupt.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>

namespace vireo::progress {
namespace {

constexpr int kBarWidth = 40;
constexpr int kAllDone = 100;

std::atomic<bool> cancelled = false;
std::atomic<bool> barDrawn = false;

void DrawBar(int percent)
{
    // Clamped, since a negative length would wrap to a huge one; 37 percent gives 14 of 40 marks.
    const std::string done(std::clamp(percent, 0, kAllDone) * kBarWidth / kAllDone, '#');
    std::fprintf(stderr, "\rSimulating [%-*s] %3d%%", kBarWidth, done.c_str(), percent);
    barDrawn = true;
}

} // namespace

bool Report(int percent)
{
    if (isatty(STDERR_FILENO) != 0)
        DrawBar(percent);
    if (interrupt::Requested())
        cancelled = true;
    return !cancelled;
}

void EraseBar()
{
    if (barDrawn.exchange(false))
        std::fputs("\r\033[K", stderr);
}

bool WasCancelled()
{
    return cancelled;
}

} // namespace vireo::progress
