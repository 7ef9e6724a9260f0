#include "support/ExportTest.h"

namespace vkvr::test {
namespace {

using namespace testing;

using RunTest = ExportTest;

TEST_F(RunTest, ASettingCarriesOverToTheNextCall)
{
    const std::string deal = WithValue(Example("corporate"), "NumTrials", "1234");
    const std::string silentDeal = Without(deal, "NumTrials");
    ASSERT_TRUE(calculateStats(silentDeal));
    EXPECT_THAT(log(), HasSubstr("Settings: 1000 trials"));

    ASSERT_TRUE(calculateStats(deal));
    ASSERT_TRUE(calculateStats(silentDeal));
    EXPECT_THAT(log(), HasSubstr("Failed to load number of simulations - using default value."));
    EXPECT_THAT(log(), HasSubstr("Settings: 1234 trials, 4 threads, evaluation date 2025-01-01"));
}

TEST_F(RunTest, ResultSectionsAreReplacedOrKeptByTheKindOfRun)
{
    const std::string deal = Replaced(QuickExample("sme"), "<Para>",
                                      R"(<AssetOut/><OutDistribution/><OutRiskMeasures/><OutDefaultTiming/>
        <OutDistributionDefaultNum><Pair i="777777" v="1"/></OutDistributionDefaultNum>
        <OutCashflowModel/><OutPortfolioStats/><ForeclosedOutRiskMeasures/><Para>)");
    const auto sections = [this] {
        std::vector<std::string> names = output().childNames("");
        std::erase_if(names, [](const std::string& name) { return name.find("Out") == std::string::npos; });
        return names;
    };

    ASSERT_TRUE(calculateStats(deal)) << log();
    EXPECT_THAT(sections(),
                ElementsAre("OutDistributionDefaultNum", "OutCashflowModel", "ForeclosedOutRiskMeasures",
                            "OutPortfolioProps", "OutPortfolioStats"));
    EXPECT_EQ(output().count("Pair[i=777777]"), 1U);
    EXPECT_EQ(summary(), "");

    ASSERT_TRUE(simulate(deal)) << log();
    EXPECT_THAT(sections(), ElementsAre("OutRiskMeasures", "ForeclosedOutRiskMeasures", "OutCashflowModel",
                                        "OutDefaultTiming", "OutPortfolioProps", "OutPortfolioStats",
                                        "OutDistributionDefaultNum", "OutDistribution"));
    EXPECT_EQ(output().count("Pair[i=777777]"), 0U);
}

TEST_F(RunTest, AMissingStampIsNotCreated)
{
    ASSERT_TRUE(calculateStats(Without(Example("corporate"), "TimeStamp"))) << log();
    EXPECT_EQ(output().count("TimeStamp"), 0U);
    EXPECT_EQ(output().text("ModelVersion"), "2.11.0");
}

TEST_F(RunTest, OnlyTheProjectFinanceExportsReadTheProjectFinanceData)
{
    WriteText(sandbox.home() / "StaticData/XML/StaticDataPF.xml", "<broken");
    for (const auto& [entry, readsIt] : {std::pair{Export::PfRunSimulation, true},
                                         {Export::RunSimulation, false},
                                         {Export::PfCalculateStats, true},
                                         {Export::CalculateStats, false}}) {
        run(entry, QuickExample("project_finance"));
        EXPECT_EQ(log().find("StaticDataPF.xml") != std::string::npos, readsIt);
    }
}

TEST_F(RunTest, APathThatLooksLikeAUrlNamesAFile)
{
    WriteText("http:/localhost/deal.xml", QuickExample("corporate"));
    FileArguments url("http://localhost/", "deal", "deal");
    ASSERT_TRUE(
        VKVR_EXPORT_OF(library, VKVR_RunSimulation)(url.dir(), url.inputName(), url.outputName(), nullptr))
        << log();
    EXPECT_EQ(XmlFile("http:/localhost/deal.xml").text("ModelVersion"), "2.11.0");
}

TEST_F(RunTest, AnotherSchemaMayTakeThePlaceOfTheBundledOne)
{
    WriteText(sandbox.home() / "StaticData/KVRInOutData.xsd",
              R"(<schema xmlns="http://www.w3.org/2001/XMLSchema"><element name="KVRInOutData"/></schema>)");
    ASSERT_TRUE(simulate(Replaced(QuickExample("corporate"), "<Para>", "<Note v='kept'/><Para>"))) << log();
    EXPECT_EQ(output().text("Note"), "kept");
}

} // namespace
} // namespace vkvr::test
