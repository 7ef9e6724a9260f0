#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vkvr::test {

/// To the process it looks as if the disk were full once a file has this size.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    sighandler_t previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace vkvr::test
