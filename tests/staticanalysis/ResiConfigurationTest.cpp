#include "ResiFixture.h"

#include "staticanalysis/resi/EngineContract.h"

namespace vkvr::test {
namespace {

using namespace testing;

using ResiConfiguration = ResiTest;

StrVector Texts(const Elements& elements)
{
    StrVector texts;
    for (const DOMElement* element : elements)
        texts.push_back(GetText(*element));
    return texts;
}

TEST_F(ResiConfiguration, TheLastEntryOfACountryIsEditedIntoTheRunsInstructions)
{
    editConfiguration("Dwellcore_Config.xml", "</Countries>",
                      "<Country><Code>ITE</Code><LocalConfig>own.xml</LocalConfig></Country></Countries>");
    WriteText(configurations / "own.xml", R"(
        <Model><General><VersionExternalPackageID>7</VersionExternalPackageID></General>
          <Country><Code>ITE</Code></Country>
          <Country><Code>ITE</Code>
            <AssumptionGroup><Name>ModelRun</Name>
              <Assumption><Code>aDateRun</Code><Value>old</Value></Assumption></AssumptionGroup>
            <AssumptionGroup><Name>Main Assumptions</Name>
              <Assumption><Code>aDateRun</Code><Value>old</Value></Assumption></AssumptionGroup>
            <DataTape><FieldsAndBaseValidation/></DataTape>
            <RunOptions><FilesPath>old</FilesPath>
              <DataFiles><DataFile><FileNameInput>old</FileNameInput></DataFile></DataFiles>
              <StressScenarios><StressScenario><Run>FALSE</Run></StressScenario></StressScenarios>
            </RunOptions></Country></Model>)");
    replaceEngine(R"(printf '%s\n' "$OLDPWD" "$@" > call)");
    const std::string dayBefore = EngineDateText(Today());
    analyse(loan(home("H", "italy")));

    const DOMElement& model = parse(ReadText(resultsFolder / "ITEModel_Config.xml"));
    const auto all = [&](std::string_view name) { return Texts(GetElementsByTagName(&model, name)); };
    const auto inside = [&](std::string_view name) {
        return Texts(GetChildElements(GetChildElement(&model, name)));
    };
    const std::string folder = all("FilesPath").at(0);
    EXPECT_THAT(folder, AllOf(StartsWith(sandbox.home().string()), EndsWith("/Dwellcore/Results1")));
    EXPECT_THAT(all("LargeAssumptionFilesPath"), ElementsAre(folder + "/LargeAssumptions"));
    EXPECT_THAT(all("Value"), ElementsAre("old", AnyOf(dayBefore, EngineDateText(Today()))));
    EXPECT_THAT(all("Run"), ElementsAre("TRUE"));
    EXPECT_THAT(inside("Field"),
                ElementsAre("cNetProceeds_BP", "cNetProceeds_BP", "DECIMAL", "DECIMAL2", "TRUE"));
    EXPECT_THAT(inside("DataFile"),
                ElementsAre("input_ITE.csv", "input_ITE_resultsAAA.csv", "input_ITE_resultsAA.csv",
                            "input_ITE_resultsA.csv", "input_ITE_resultsBBB.csv", "input_ITE_resultsBB.csv",
                            "input_ITE_resultsB.csv"));
    EXPECT_THAT(ReadText(resultsFolder / "call"), EndsWith("/Dwellgrid/Model/engine\n" + folder +
                                                           "/ITEModel_Config.xml\n" + folder + "/log.csv\n"));
}

TEST_F(ResiConfiguration, AFaultSkipsOnlyItsCountryAndIsNamed)
{
    const struct {
        std::string file, from, to, complaint;
    } cases[] = {
        {"Dwellcore_Config.xml", ">ITE<", ">ite<", "has no 'Country' whose 'Code' is 'ITE'"},
        {"Dwellcore_Config.xml", "<LocalConfig>ITE_Model.xml</LocalConfig>", "",
         "needs exactly one 'LocalConfig'"},
        {"ITE_Model.xml", "</Model>", "", "cannot be read"},
        {"ITE_Model.xml", ">ITE<", ">ESE<", "has no 'Country' whose 'Code' is 'ITE'"},
        {"ITE_Model.xml", "<General>", "<General/><General>",
         "has no 'VersionExternalPackageID' in 'General'"},
        {"ITE_Model.xml", "<Code>iLoan_id</Code>", "", "needs exactly one 'Code' in 'Field'"},
        {"ITE_Model.xml", "<FilesPath/>", "", "needs exactly one 'FilesPath' in 'RunOptions'"},
        {"ITE_Model.xml", "<Run>FALSE</Run>", "", "needs exactly one 'Run' in 'StressScenario'"},
        {"ITE_Model.xml", "<DataFiles/>", "<DataFiles/><DataFiles/>", "has more than one 'DataFiles'"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.complaint);
        const std::string intact = ReadText(configurations / each.file);
        editConfiguration(each.file, each.from, each.to);
        EXPECT_THAT(analyse(loan(home("rome", "italy") + home("lyon", "france"))), ElementsAre(Key("lyon")));
        EXPECT_THAT(log(), HasSubstr(each.file + "' " + each.complaint));
        WriteText(configurations / each.file, intact);
    }
}

} // namespace
} // namespace vkvr::test
