#include "Interrupt.h"

#include "ExitStatus.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace vireo::interrupt {
namespace {

namespace fs = std::filesystem;

/// The watcher may still be waiting while the program's statics are destroyed, so this is never freed.
struct Shared {
    std::recursive_mutex mutex;
    fs::path temporaryFolder;
};

Shared& State()
{
    static Shared* const state = new Shared;
    return *state;
}

std::atomic<bool> requested = false;

/// Each Ctrl-C puts one byte into the pipe; the watcher thread takes them out.
enum PipeEnd { kReadEnd, kWriteEnd };
int presses[2] = {-1, -1};

/// A signal handler may do little more than this: the watcher does the rest.
void OnInterrupt(int /*signal*/)
{
    const int callersError = errno;
    requested = true;
    constexpr char kPress = 'C';
    [[maybe_unused]] const ssize_t written = write(presses[kWriteEnd], &kPress, 1);
    errno = callersError;
}

/// False when the pipe is gone, which leaves the program to end by itself.
bool AwaitPress()
{
    for (char press = 0;;) {
        const ssize_t count = read(presses[kReadEnd], &press, 1);
        if (count == 1)
            return true;
        if (count == 0 || errno != EINTR)
            return false;
    }
}

/// Waits for any Shield to end. The run's own threads may still be writing into the folder, so its removal is
/// tried more than once.
[[noreturn]] void EndAtOnce()
{
    const std::lock_guard whole(State().mutex);
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts && !State().temporaryFolder.empty(); ++attempt) {
        std::error_code failure;
        fs::remove_all(State().temporaryFolder, failure);
        if (!failure)
            break;
    }
    std::fputs("vireo: stopped at once\n", stderr);
    _exit(kInterrupted);
}

void Watch()
{
    if (!AwaitPress())
        return;
    // A progress bar on the terminal ends without a line break.
    std::fputs(isatty(STDERR_FILENO) != 0 ? "\n" : "", stderr);
    std::fputs("vireo: stopping; press Ctrl-C again to stop at once, without results\n", stderr);
    if (AwaitPress())
        EndAtOnce();
}

} // namespace

void Catch()
{
    if (pipe2(presses, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen for Ctrl-C");
    std::thread(Watch).detach();

    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool Requested()
{
    return requested;
}

Shield::Shield() : lock_(State().mutex) {}

Shield::~Shield() = default;

void SetTemporaryFolder(const fs::path& folder)
{
    const std::lock_guard whole(State().mutex);
    State().temporaryFolder = folder;
}

} // namespace vireo::interrupt
