#include "Measure.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <system_error>

namespace bench {
namespace {

template <class Result>
bool Send(int channel, const std::function<Result()>& work)
{
    try {
        const Result result = work();
        return write(channel, &result, sizeof result) == sizeof result;
    } catch (const std::exception& failure) {
        std::cerr << "bench: " << failure.what() << '\n';
        return false;
    }
}

template <class Result>
Result FromChild(const std::function<Result()>& work)
{
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "cannot start a process");
    const auto [reading, writing] = ends;
    if (child == 0)
        _exit(Send(writing, work) ? EXIT_SUCCESS : EXIT_FAILURE);

    close(writing);
    Result result{};
    const bool received = read(reading, &result, sizeof result) == sizeof result;
    close(reading);
    waitpid(child, nullptr, 0);
    if (!received)
        throw std::runtime_error("a measurement failed; with --keep, its deal and log stay");
    return result;
}

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

} // namespace

double ResidentMegabytes()
{
    double mappedPages = 0;
    double residentPages = 0;
    if (!(std::ifstream("/proc/self/statm") >> mappedPages >> residentPages))
        throw std::runtime_error("cannot read /proc/self/statm");
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

double InChild(const std::function<double()>& work)
{
    return FromChild(work);
}

Cost CostOf(const std::function<void()>& work)
{
    return FromChild<Cost>([&] {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        const std::clock_t processorStart = std::clock();
        work();
        return Cost{.seconds = std::chrono::duration<double>(Clock::now() - start).count(),
                    .processorSeconds = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC,
                    .peakMegabytes = PeakMegabytes()};
    });
}

} // namespace bench
