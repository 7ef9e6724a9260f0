#pragma once

#include <array>

namespace vireo {

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;
/// What a shell reports for a program that Ctrl-C ended.
inline constexpr int kInterrupted = 130;

struct ExitStatusMeaning {
    int status;
    const char* meaning;
};

/// As the help lists them.
inline constexpr std::array kExitStatuses = {
    ExitStatusMeaning{kSuccess,
                      "the run succeeded; errors and warnings about the deal, if any, are on standard error"},
    ExitStatusMeaning{kFailure, "the run failed; standard error says why"},
    ExitStatusMeaning{kUsageError, "the command line was wrong"},
    ExitStatusMeaning{kInterrupted, "interrupted by Ctrl-C; once: the results are partial, twice: none"},
};

} // namespace vireo
