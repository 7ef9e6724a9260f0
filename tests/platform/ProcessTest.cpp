/*
 * Runs real shell commands through RunProcess and checks arguments, working directory, kinds of
 * failure and the clean-up after a time-out.
 */
#include "platform/Process.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <thread>

namespace vkvr {
namespace {

using namespace std::chrono_literals;
using test::ReadText;

class Process : public testing::Test {
protected:
    test::Sandbox sandbox;
};

/// An orphan stays a zombie where nobody reaps it.
bool EndsSoon(int id)
{
    // 500 waits of 10 ms give the process about five seconds.
    for (int attempt = 0; attempt < 500; ++attempt, std::this_thread::sleep_for(10ms)) {
        const std::string status = ReadText("/proc/" + std::to_string(id) + "/stat");
        if (status.empty() || status.find(") Z ") != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(Process, ArgumentsArriveUntouchedAndOnlyTheChildChangesDirectory)
{
    std::filesystem::create_directory("child");
    std::filesystem::create_symlink("/bin/sh", "sh");
    // The shell takes the first argument after its script as $0. The link "sh" exists only in the
    // parent's directory, so it has to be found from there, while the output lands in "child".
    EXPECT_TRUE(RunProcess(30s, "sh", {"-c", "printf %s \"$0\" >seen", "a b;$HOME"}, "child").succeeded());
    EXPECT_EQ(ReadText("child/seen"), "a b;$HOME");
}

TEST_F(Process, EachKindOfFailureIsToldApart)
{
    const std::pair<ProcessResult, const char*> cases[] = {
        {RunProcess(30s, "missing", {}), "could not be started"},
        {RunProcess(30s, "/bin/sh", {}, "missing"), "could not be started"},
        {RunProcess(30s, "/bin/sh", {"-c", "exit 3"}), "status 3"},
        {RunProcess(30s, "/bin/sh", {"-c", "kill -9 $$"}), "signal 9"},
    };
    for (const auto& [result, description] : cases) {
        EXPECT_FALSE(result.succeeded());
        EXPECT_THAT(result.describe(), testing::HasSubstr(description));
    }
}

TEST_F(Process, ATimeOutStopsTheProcessWithItsChildrenAndReapsIt)
{
    // The sleep inherits the ignored TERM from the shell, so it takes a signal that cannot be
    // ignored to end the two.
    const ProcessResult result =
        RunProcess(1s, "/bin/sh", {"-c", "trap '' TERM; sleep 60 & echo $! >id; wait"});
    EXPECT_EQ(result.error, ETIMEDOUT);
    EXPECT_TRUE(EndsSoon(std::stoi(ReadText("id"))));
    // -1 means that no child is left; 0 would mean one still running.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

} // namespace
} // namespace vkvr
