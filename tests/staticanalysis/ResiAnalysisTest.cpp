#include "ResiFixture.h"

#include "staticanalysis/resi/EngineCountries.h"
#include "utils/InputError.h"
#include "utils/SimulationConfiguration.h"
#include "xml/ValueReaders.h"

namespace vkvr::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

using ResiAnalysis = ResiTest;

TEST_F(ResiAnalysis, HomesAreValuedByTheStandInsFormula)
{
    const fs::path directory = fs::current_path();
    const auto results = analyse(loan(shop + home("coast", " Spain ", "<Loc v='08001'/>") +
                                      home("london", "united kingdom", "<Loc v='LON'/>")) +
                                 loan(home("madrid", "spain", "<Loc v='28001'/>")));

    ASSERT_THAT(results, ElementsAre(Key("coast"), Key("london"), Key("madrid")));
    EXPECT_EQ(
        results.at("coast"),
        (NameDoublePairs{{"AAA", 400}, {"AA", 460}, {"A", 520}, {"BBB", 580}, {"BB", 640}, {"B", 700}}));
    EXPECT_EQ(results.at("madrid").at("AAA"), 350); // 1000 x (1 - 0.60 - 0.05)
    EXPECT_EQ(results.at("london").at("B"), 750);   // 1000 x (1 - 0.20 - 0.05)
    EXPECT_EQ(ReadText(resultsFolder / "input_ESE_resultsB.csv"),
              "Index,cNetProceeds_BP,cMarketValueDecline,\n2,700.00,0.30\n4,650.00,0.35\n");
    EXPECT_THAT(SimulationConfiguration::instance().externalModelVersion, HasSubstr("stand-in"));
    EXPECT_EQ(fs::current_path(), directory);
    EXPECT_THAT(log(), Not(ContainsRegex("LM_WARNING|LM_ERROR")));
}

TEST_F(ResiAnalysis, TheStandInCoversEveryCountry)
{
    std::string homes;
    for (const EngineCountry& country : kEngineCountries)
        homes += home(country.code, country.name);
    EXPECT_THAT(analyse(loan(homes)), AllOf(SizeIs(10), Each(Pair(_, SizeIs(6)))));
}

TEST_F(ResiAnalysis, NoEngineRunsWithoutAnIdentifiedHomeOfAnSmeLoan)
{
    EXPECT_THAT(
        analyse(loan(shop + home("", "spain")) + Replaced(loan(home("H", "spain")), "corpsme", "corporate")),
        IsEmpty());
    EXPECT_TRUE(fs::is_empty(resultsFolder));
    EXPECT_THAT(log(), AllOf(HasSubstr("asset 'L1' has no 'ID'"), HasSubstr("RMBS Run GRE"),
                             Not(HasSubstr("Run Model"))));
}

TEST_F(ResiAnalysis, AHomeCarriesItsLoansBalanceDateOnceHoweverOftenItIsRun)
{
    const Elements deal = assets(loan(home("H", "italy", "<CBalDate v='1999-01-01'/>") + shop));
    const auto first = analyse(deal);
    EXPECT_THAT(first, SizeIs(1));
    EXPECT_EQ(analyse(deal), first);

    const Elements items = GetElementsByTagName(deal.front(), "SMECltItem");
    EXPECT_EQ(GetElementValue<std::string>(items[0], "CBalDate").value, "2024-01-09");
    EXPECT_THAT(GetElementsByTagName(items[1], "CBalDate"), IsEmpty());
}

TEST_F(ResiAnalysis, AHomeWithoutACoveredCountryOrADateFailsTheRunAndIsNamed)
{
    const std::string deal = loan(home("H", "spain"));
    const auto failsWith = [&](std::string_view from, std::string_view to, const std::string& text) {
        EXPECT_THAT([&] { analyse(Replaced(deal, from, to)); }, ThrowsMessage<InputError>(HasSubstr(text)));
    };
    failsWith("spain", "switzerland", "No country specified in collateral item xml.");
    EXPECT_THAT(log(), HasSubstr("'switzerland' of collateral item 'H' of asset 'L1'"));
    failsWith("2019-03-05", "2019-02-30", "item 'H' of asset 'L1': ValDate '2019-02-30'");
    failsWith("<CBalDate v='2024-01-09'/>", "", "item 'H' of asset 'L1': CBalDate ''");
}

TEST_F(ResiAnalysis, TheResultsFolderStartsWithOnlyTheSecFilesAndNoLinkIsFollowed)
{
    const fs::path precious = sandbox.home() / "precious";
    WriteText(precious / "keep", "kept");
    WriteText(configurations / "a.sec", "licence");
    WriteText(configurations / "b.SEC", "");

    fs::create_directory_symlink(precious, resultsFolder);
    analyse(loan(shop));
    EXPECT_FALSE(fs::is_symlink(resultsFolder));
    fs::create_directory_symlink(precious, resultsFolder / "link");
    analyse(loan(shop));

    EXPECT_THAT(std::vector<fs::path>(fs::directory_iterator(resultsFolder), {}),
                ElementsAre(resultsFolder / "a.sec"));
    EXPECT_EQ(ReadText(precious / "keep"), "kept");
}

TEST_F(ResiAnalysis, TheInputFileHoldsTheModelsFieldsInOrder)
{
    editConfiguration("BEE_Model.xml", "</FieldsAndBaseValidation>",
                      "<Field><Code>iOwn</Code><KVRDefaultValue>0</KVRDefaultValue></Field>"
                      "<Field><Code>iBare</Code></Field></FieldsAndBaseValidation>");
    analyse(loan(shop + home("H1", "belgium", "<PriorChrg v='1.5'/><MrgtInscrip v='0'/>") +
                 home("H2", "belgium", "<MrgtMandate v='7'/>")));

    EXPECT_EQ(ReadText(resultsFolder / "input_BEE.csv"),
              "2,2024-1-9,2,2,2,250.000000,250.000000,,,1000.000000,2019-3-5,1000.000000,2019-3-5,"
              "1.500000,0.000000,,0,,\r\n"
              "3,2024-1-9,3,3,3,250.000000,250.000000,,,1000.000000,2019-3-5,1000.000000,2019-3-5,"
              "0.000000,,7.000000,0,,\r\n");
}

TEST_F(ResiAnalysis, ALocationIsAPostcodeOrARegionByTheCountrysRule)
{
    const struct {
        std::string country, code, location, postcodeAndRegion;
    } cases[] = {
        {"united kingdom", "UKB", "sw1a 1aa", "SW1A 1AA,"},
        {"united kingdom", "UKB", "LON", ",UK LONDON"},
        {"germany", "GEE", "10115", ",10115"},
        {"spain", "ESE", " 28001 ", "28001,"},
        {"spain", "ESE", "madrid", ",MADRID"},
        {"spain", "ESE", "a,b&#13;&#10;c", ",A B  C"},
    };
    for (const auto& each : cases) {
        analyse(loan(home("H", each.country, "<Loc v='" + each.location + "'/>")));
        EXPECT_THAT(ReadText(resultsFolder / ("input_" + each.code + ".csv")),
                    HasSubstr("250.000000," + each.postcodeAndRegion + ",1000.000000"));
    }
}

} // namespace
} // namespace vkvr::test
