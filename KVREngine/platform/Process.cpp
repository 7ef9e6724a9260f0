#include "platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <system_error>
#include <thread>

namespace vkvr {
namespace {

using namespace std::chrono_literals;

/// A child with a process group of its own (so that it can be stopped with its children), default signal
/// handling, no console and none of the host's files.
class SpawnOptions {
public:
    explicit SpawnOptions(const std::string& workingDirectory)
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
            posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigfillset(&signals);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    ~SpawnOptions()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnOptions(const SpawnOptions&) = delete;
    SpawnOptions& operator=(const SpawnOptions&) = delete;

    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

/// A started process; it and its group end with the object at the latest.
class ChildProcess {
public:
    explicit ChildProcess(pid_t id) : id_(id) {}
    ~ChildProcess()
    {
        kill(-id_, SIGKILL);
        while (waitpid(id_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// Polls, because waiting for SIGCHLD would mean touching the host's signal handling.
    ProcessResult wait(std::chrono::milliseconds timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (auto pause = 200us; std::chrono::steady_clock::now() < deadline;
             pause = std::min(2 * pause, 10'000us)) {
            // WNOWAIT keeps the id reserved until the destructor has signalled the group.
            siginfo_t end{};
            if (waitid(P_PID, static_cast<id_t>(id_), &end, WEXITED | WNOHANG | WNOWAIT) != 0)
                return {}; // A host that ignores SIGCHLD has had it reaped; how it ended is not known.
            if (end.si_pid != 0)
                return end.si_code == CLD_EXITED ? ProcessResult{.exitStatus = end.si_status}
                                                 : ProcessResult{.signal = end.si_status};
            std::this_thread::sleep_for(pause);
        }
        return {.error = ETIMEDOUT};
    }

private:
    pid_t id_;
};

} // namespace

std::string ProcessResult::describe() const
{
    if (error == ETIMEDOUT)
        return "did not end in time and was stopped";
    if (error != 0)
        return "could not be started: " + std::generic_category().message(error);
    if (signal != 0)
        return "was ended by signal " + std::to_string(signal);
    return "ended with status " + std::to_string(exitStatus);
}

ProcessResult RunProcess(std::chrono::milliseconds timeout, const std::string& executablePath,
                         const std::vector<std::string>& arguments, const std::string& workingDirectory)
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::absolute(executablePath, error);
    if (error)
        return {.error = error.value()};

    std::vector<std::string> words{executable.filename().string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv(words.size() + 1, nullptr);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

    const SpawnOptions options(workingDirectory);
    pid_t id = 0;
    if (const int failure =
            posix_spawn(&id, executable.c_str(), &options.actions, &options.attributes, argv.data(), environ))
        return {.error = failure};
    return ChildProcess(id).wait(timeout);
}

} // namespace vkvr
