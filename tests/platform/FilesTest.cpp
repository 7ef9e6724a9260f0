/*
 * Tests replacing, appending to and reading files in a sandbox directory, with failures forced by
 * a file size limit and by paths that are no regular files. New content stays apart until the
 * commit puts it in the old file's place, so a reader sees either the old text or the whole new
 * one.
 */
#include "platform/Files.h"
#include "support/FileSizeLimit.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace vkvr {
namespace {

namespace fs = std::filesystem;
using test::ReadText;
using test::WriteText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Files : public testing::Test {
    test::Sandbox sandbox_;
};

TEST_F(Files, AFailedWriteLeavesTheOldContentAndNoDraft)
{
    WriteText("out", "old");
    {
        const test::FileSizeLimit full(100);
        EXPECT_THROW(ReplaceFile("out", std::string(1000, 'x')), std::system_error);
        EXPECT_THROW(AppendToFile("out", std::string(1000, 'x')), std::system_error);
    }
    EXPECT_EQ(ReadText("out"), "old");
    // A draft left behind would show up as a fourth name.
    EXPECT_THAT(ListDirectory("."), ElementsAre(".", "..", "out"));
}

TEST_F(Files, NewContentAppearsWholeAtTheCommit)
{
    WriteText("out", "old");
    const std::string large(1'000'000, 'x');
    AtomicFile file("out");
    file.write(large);
    file.write("end");
    EXPECT_EQ(ReadText("out"), "old");
    file.commit();
    AppendToFile("out", "!");
    EXPECT_TRUE(ReadFile("out") == large + "end!");
}

TEST_F(Files, ReplacingFollowsALinkAndKeepsThePermissions)
{
    WriteText("folder/real", "old");
    const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions("folder/real", ownerOnly);
    fs::create_symlink("folder/real", "link");
    // Putting a new file in the link's place would leave the old text in the real one.
    ReplaceFile("link", "new");
    EXPECT_EQ(ReadText("folder/real"), "new");
    EXPECT_EQ(fs::status("folder/real").permissions(), ownerOnly);
}

TEST_F(Files, WhatIsNoRegularFileIsRefusedByName)
{
    fs::create_directory("folder");
    ASSERT_EQ(mkfifo("pipe", 0600), 0);
    // Opening a pipe that nobody holds at the other end can block, so the refusal must not wait
    // for a partner.
    for (const char* path : {"folder", "pipe", "missing/out.xml"}) {
        EXPECT_THAT([&] { ReadFile(path); }, ThrowsMessage<std::system_error>(HasSubstr(path)));
        EXPECT_THAT([&] { ReplaceFile(path, "x"); }, ThrowsMessage<std::system_error>(HasSubstr(path)));
        EXPECT_THAT([&] { AppendToFile(path, "x"); }, ThrowsMessage<std::system_error>(HasSubstr(path)));
    }
}

} // namespace
} // namespace vkvr
