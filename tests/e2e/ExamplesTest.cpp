/*
 * Runs each example deal through both simulation exports and checks the version, the form of the
 * time stamp and a positive AAA figure. The same deal is then run again and the result is itself
 * fed in as a deal; both must reproduce the first output.
 */
#include "support/ExportTest.h"

namespace vkvr::test {
namespace {

using namespace testing;

class ExamplesTest : public ExportTest, public WithParamInterface<std::string> {
protected:
    // The stamp changes from run to run, so it is blanked before texts are compared.
    std::string outputWithoutTimeStamp() const { return WithValue(ReadText(outputFile), "TimeStamp", ""); }
};

TEST_P(ExamplesTest, GivesTheSameFileWhenRunAgainAndWhenFedItsOwnOutput)
{
    const std::string deal = QuickExample(GetParam());
    for (const Export entry : {Export::RunSimulation, Export::PfRunSimulation}) {
        ASSERT_TRUE(run(entry, deal)) << log();
        const XmlFile result = output();
        EXPECT_EQ(result.text("Para/ModelVersion"), "2.11.0");
        EXPECT_THAT(result.text("Para/TimeStamp"),
                    MatchesRegex("[0-9]{2}-[A-Z][a-z]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
        EXPECT_GT(result.number("OutRiskMeasures/RatScenOut[Rat=AAA]", "RLR"), 0.0);

        // Kept as text because each later run overwrites the output file.
        const std::string first = outputWithoutTimeStamp();
        for (const std::string& input : {deal, first}) {
            ASSERT_TRUE(run(entry, input)) << log();
            // EXPECT_EQ would print megabytes.
            EXPECT_TRUE(outputWithoutTimeStamp() == first) << (input == deal ? "run again" : "fed back");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ExamplesTest, ValuesIn(ExampleNames()),
                         [](const auto& example) { return example.param; });

} // namespace
} // namespace vkvr::test
