#pragma once

#include "platform/Log.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>

/// Phases are timed by the calendar clock, in whole seconds.
namespace vkvr {

inline std::time_t CurrentTime()
{
    return std::time(nullptr);
}

class Stopwatch {
public:
    double seconds() const { return std::difftime(CurrentTime(), start_); }

private:
    std::time_t start_ = CurrentTime();
};

/// The format holds one "%f", for the seconds.
inline void LogDuration(const char* format, double seconds)
{
    VKVR_LOG(LM_INFO, format, seconds);
    FlushLog();
}

/// Logs how long its scope took, unless an exception ended it.
class TimedPhase {
public:
    explicit TimedPhase(const char* format) : format_(format) {}
    ~TimedPhase()
    {
        if (std::uncaught_exceptions() == exceptionsAtStart_)
            LogDuration(format_, watch_.seconds());
    }
    TimedPhase(const TimedPhase&) = delete;
    TimedPhase& operator=(const TimedPhase&) = delete;

private:
    const char* format_;
    Stopwatch watch_;
    int exceptionsAtStart_ = std::uncaught_exceptions();
};

/// Does the work, adds the seconds it took to the total, and returns what the work returned.
template <class Work>
auto Timed(double& totalSeconds, Work&& work)
{
    struct Booking {
        double& total;
        Stopwatch watch{};
        ~Booking() { total += watch.seconds(); }
    } const booking{totalSeconds};
    return work();
}

/// Estimates the total time of work so short and frequent that reading the clock each time would slow it
/// down.
class SampledTimer {
public:
    template <class Work>
    void time(Work&& work)
    {
        const bool isSample = calls_++ % kCallsPerSample == 0;
        const Clock::time_point start = isSample ? Clock::now() : Clock::time_point();
        work();
        if (isSample) {
            sampled_ += Clock::now() - start;
            ++samples_;
        }
    }

    double seconds() const
    {
        return samples_ > 0 ? sampled_.count() * static_cast<double>(calls_) / samples_ : 0.0;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::uint64_t kCallsPerSample = 64;

    std::uint64_t calls_ = 0;
    int samples_ = 0;
    std::chrono::duration<double> sampled_{};
};

} // namespace vkvr
