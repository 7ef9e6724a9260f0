/*
 * Tests a scoped log on top of ACE: while a LogScope lives, the lines its mask lets through go to
 * its file, and its end gives the host back the stream, flags and masks it had set.
 */
#include "platform/Log.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

#include <sstream>

namespace vkvr {
namespace {

using test::ReadText;
using testing::EndsWith;

class Log : public testing::Test {
    test::Sandbox sandbox_;
};

TEST_F(Log, GoesToItsFileOnlyAndPutsBackTheHostsSetUp)
{
    ACE_Log_Msg& ace = *ACE_LOG_MSG;
    std::ostringstream hostStream;
    ace.msg_ostream(&hostStream);
    ace.set_flags(ACE_Log_Msg::OSTREAM | ACE_Log_Msg::STDERR | ACE_Log_Msg::VERBOSE_LITE);
    // The two masks differ, so that swapping them on the way back would be noticed.
    ace.priority_mask(LM_ERROR, ACE_Log_Msg::PROCESS);
    ace.priority_mask(LM_DEBUG, ACE_Log_Msg::THREAD);
    const auto hostFlags = ace.flags();

    testing::internal::CaptureStderr();
    {
        const LogScope scope("run.log", LM_INFO);
        VKVR_LOG(LM_INFO, "%s\n", "100 %s é");
        VKVR_LOG(LM_DEBUG, "masked\n");
    }
    // The host's stream and stderr are set up again by now, yet a line logged without a scope must
    // reach neither.
    VKVR_LOG(LM_ERROR, "outside a call\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(hostStream.str(), "");
    EXPECT_EQ(ReadText("run.log"), "100 %s é\n");

    EXPECT_EQ(ace.msg_ostream(), &hostStream);
    EXPECT_EQ(ace.flags(), hostFlags);
    EXPECT_EQ(ace.priority_mask(ACE_Log_Msg::PROCESS), LM_ERROR);
    EXPECT_EQ(ace.priority_mask(ACE_Log_Msg::THREAD), LM_DEBUG);
    // The ACE object outlives this test, its stream does not.
    ace.msg_ostream(nullptr);
}

TEST_F(Log, AWarningIsOnDiskAtOnce)
{
    const LogScope scope("run.log", LM_INFO | LM_WARNING);
    VKVR_LOG(LM_INFO, "first\n");
    VKVR_LOG(LM_WARNING, "second\n");
    // Read while the scope is still open, so it cannot be the closing of the file that wrote the
    // lines.
    EXPECT_EQ(ReadText("run.log"), "first\nsecond\n");
}

TEST_F(Log, AnOverlongTextDoesNotSwallowTheNextLine)
{
    const LogScope scope("run.log", LM_ERROR);
    VKVR_LOG(LM_ERROR, "%M %I(%t) '%s' and '%s' at %d\n", std::string(100'000, 'x').c_str(), "more", 1);
    VKVR_LOG(LM_ERROR, "next\n");
    EXPECT_THAT(ReadText("run.log"), EndsWith("\nnext\n"));
}

TEST_F(Log, AFileThatCannotBeOpenedSilencesTheLog)
{
    testing::internal::CaptureStderr();
    const LogScope scope("missing/run.log", LM_ERROR);
    VKVR_LOG(LM_ERROR, "lost\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace vkvr
