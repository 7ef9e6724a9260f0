#pragma once

#include <ace/Log_Msg.h>

#include <atomic>
#include <memory>
#include <string>

/// Writes one line to the log of the current call. The format is ACE's ("%M" priority, "%I" indentation,
/// "%t" thread); the arguments are not evaluated when the priority is switched off.
#define VKVR_LOG(priority, ...)                                                                              \
    do {                                                                                                     \
        if (::vkvr::IsLogEnabled(priority)) {                                                                \
            ACE_LOG_MSG->log(priority, __VA_ARGS__);                                                         \
            if ((priority) >= LM_WARNING)                                                                    \
                ::vkvr::FlushLog();                                                                          \
        }                                                                                                    \
    } while (false)

namespace vkvr {

/// A set of ACE_Log_Priority bits.
using LogMask = unsigned long;

class LogStream;

/// Routes the ACE log into one file, and nowhere else, for as long as it lives; then puts back the set-up
/// that the host had. Outside a LogScope the library logs nothing.
class LogScope {
public:
    /// Truncates the file. One that cannot be opened silences the log and nothing else.
    LogScope(const std::string& path, LogMask mask);
    ~LogScope();
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    friend bool IsLogEnabled(ACE_Log_Priority priority);
    friend void FlushLog();

    static inline std::atomic<LogMask> activeMask_{0};
    static inline LogStream* activeStream_ = nullptr;

    std::unique_ptr<LogStream> stream_;
    ACE_OSTREAM_TYPE* hostStream_;
    unsigned long hostFlags_;
    LogMask hostProcessMask_;
    LogMask hostThreadMask_;
};

/// Cheap enough for the trial loop.
inline bool IsLogEnabled(ACE_Log_Priority priority)
{
    return (LogScope::activeMask_.load(std::memory_order_relaxed) & priority) != 0;
}

/// Lines are buffered; warnings, errors and the end of a timed phase put them on disk through this.
void FlushLog();

} // namespace vkvr
