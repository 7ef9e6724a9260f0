#include "Progress.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <string>

namespace vireo::progress {
namespace {

constexpr int kBarWidth = 40;
constexpr int kAllDone = 100;

std::atomic<bool> interrupted = false;
std::atomic<bool> cancelled = false;
std::atomic<bool> barDrawn = false;

void DrawBar(int percent)
{
    const std::string done(std::clamp(percent, 0, kAllDone) * kBarWidth / kAllDone, '#');
    std::fprintf(stderr, "\rSimulating [%-*s] %3d%%", kBarWidth, done.c_str(), percent);
    barDrawn = true;
}

} // namespace

void CatchInterrupt()
{
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { interrupted = true; };
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
}

bool Report(int percent)
{
    if (isatty(STDERR_FILENO) != 0)
        DrawBar(percent);
    if (interrupted)
        cancelled = true;
    return !cancelled;
}

void EraseBar()
{
    if (barDrawn.exchange(false))
        std::fputs("\r\033[K", stderr);
}

bool WasInterrupted()
{
    return interrupted;
}

bool WasCancelled()
{
    return cancelled;
}

} // namespace vireo::progress
