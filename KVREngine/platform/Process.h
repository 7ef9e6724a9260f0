#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace vkvr {

struct ProcessResult {
    /// 0 when the process started and ended in time; ETIMEDOUT when it had to be stopped; otherwise the
    /// system's code for the failed start.
    int error = 0;
    int exitStatus = 0;
    /// The signal that ended the process, or 0.
    int signal = 0;

    /// It ran to its own end, with whatever status.
    bool exited() const { return error == 0 && signal == 0; }
    bool succeeded() const { return exited() && exitStatus == 0; }

    /// Completes the sentence "The program ...".
    std::string describe() const;
};

/// Starts the executable, without a shell, and waits for it. The working directory is the child's only. No
/// process that it started is left running afterwards.
ProcessResult RunProcess(std::chrono::milliseconds timeout, const std::string& executablePath,
                         const std::vector<std::string>& arguments,
                         const std::string& workingDirectory = ".");

} // namespace vkvr
