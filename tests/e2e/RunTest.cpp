#include "support/ExportTest.h"

namespace vkvr::test {
namespace {

using namespace testing;

using RunTest = ExportTest;

TEST_F(RunTest, EveryExampleComesBackStampedAndIsAcceptedAsAnInput)
{
    for (const auto& file : std::filesystem::directory_iterator(SourcePath("examples"))) {
        const std::string name = file.path().stem().string();
        if (file.path().extension() != ".xml" || name.ends_with(".out"))
            continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(simulate(QuickExample(name))) << log();
        EXPECT_EQ(output().text("Para/ModelVersion"), "2.11.0");
        EXPECT_THAT(output().text("Para/TimeStamp"),
                    MatchesRegex("[0-9]{2}-[A-Z][a-z]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
        EXPECT_TRUE(simulate(ReadText(outputFile))) << log();
    }
}

} // namespace
} // namespace vkvr::test
