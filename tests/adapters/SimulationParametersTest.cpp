/*
 * Loads one simulation key at a time from a small XML text and checks what reaches the shared
 * settings. The helper wraps key and value in an element, passes the parent to the loader and
 * returns the child, so that a test can read the 'ok' mark on it. The settings are a singleton, so
 * within a test each load starts from what the one before left, and several tests rely on that
 * order.
 */
#include "adapters/SimulationParameters.h"

#include "support/EngineTest.h"
#include "utils/SimulationConfiguration.h"
#include "utils/Text.h"
#include "validation/ValidationManager.h"
#include "xml/ValueReaders.h"

namespace vkvr::test {
namespace {

using namespace testing;

class SimulationParametersTest : public EngineTest {
protected:
    /// Returns the key's element.
    const DOMElement* load(std::string_view key, std::string_view value)
    {
        const DOMElement& para = parse(Concat({"<Para><", key, " v='", value, "'/></Para>"}));
        LoadSimulationParameters(&para);
        return GetChildElement(&para, key);
    }

    const SimulationConfiguration& settings = SimulationConfiguration::instance();
};

TEST_F(SimulationParametersTest, EachMissingKeyWarnsAndKeepsItsSetting)
{
    load("EvalDateCDO", "2024/06/30");
    // With no parent element, all five keys count as missing; the date loaded just before must
    // survive.
    LoadSimulationParameters(nullptr);
    EXPECT_EQ(settings.evaluationDate, Date(2024, 6, 30));
    EXPECT_EQ(ValidationManager::instance().HighestPriority(), LM_WARNING);
    for (const char* what :
         {"deal Mode", "evaluation date", "number of threads", "number of simulations", "output choice"})
        EXPECT_THAT(log(), HasSubstr(Concat({"Failed to load ", what, " - using default value."})));
}

TEST_F(SimulationParametersTest, TheDealModeIgnoresCaseButNotBlanks)
{
    const auto mark = [this](const char* mode) {
        return GetAttribute<std::string>(load("AnalysisMode", mode), "ok").value;
    };
    EXPECT_EQ(mark("One Notch OutN"), "1");
    EXPECT_EQ(mark(" criteria"), "0");
    EXPECT_EQ(mark(""), "0");
    EXPECT_EQ(settings.dealMode, RatingsMode::OneNotchOutlook);
    EXPECT_EQ(mark("Criteria"), "1");
    EXPECT_EQ(settings.dealMode, RatingsMode::Criteria);
}

TEST_F(SimulationParametersTest, TheThreadCountIsTruncatedAndKeptBetweenOneAndAHundred)
{
    // The order matters: 'nan' expects the 3 that '3.9' left behind. 0.7 is cut to 0 and then
    // raised to 1, while 100.9 is cut to 100 and so needs no cap.
    for (const auto& [text, threads] :
         {std::pair{"3.9", 3}, {"nan", 3}, {"0.7", 1}, {"100.9", 100}, {"-2", 1}}) {
        load("NumThreads", text);
        EXPECT_EQ(settings.threadCount, threads) << text;
    }
    EXPECT_THAT(log(), Not(HasSubstr("capped")));

    load("NumThreads", "1e300");
    EXPECT_EQ(settings.threadCount, 100);
    EXPECT_THAT(log(), HasSubstr("NumThreads is capped at 100"));
}

TEST_F(SimulationParametersTest, ATrialCountOutOfRangeIsLeftBelowOneForTheSimulationToRefuse)
{
    // 4294967301 is 2^32 + 5, which would pass as 5 trials if it were cut to 32 bits.
    for (const char* outOfRange : {"0.9", "-5", "-1e300", "2147483648", "4294967301"}) {
        // A good count goes in first, so that a value below one cannot be left over from the
        // previous round.
        load("NumTrials", "2147483647.9");
        EXPECT_EQ(settings.numberOfTrials, 2147483647);
        load("NumTrials", outOfRange);
        EXPECT_LT(settings.numberOfTrials, 1) << outOfRange;
    }
    EXPECT_TRUE(ValidationManager::instance().IsValid());
}

TEST_F(SimulationParametersTest, DefaultTimingStaysOnOnceAskedFor)
{
    load("ShowDefaultTiming", "no");
    EXPECT_THAT(settings.GetStatistics(), ElementsAre(Statistic::Loss));
    load("ShowDefaultTiming", "YES ");
    load("ShowDefaultTiming", "no");
    EXPECT_THAT(settings.GetStatistics(), ElementsAre(Statistic::Loss, Statistic::DefaultTiming));
    EXPECT_THAT(log(), Not(HasSubstr("output choice")));
}

} // namespace
} // namespace vkvr::test
