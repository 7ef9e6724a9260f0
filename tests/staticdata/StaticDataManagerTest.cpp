#include "staticdata/StaticDataManager.h"
#include "staticdata/XmlTables.h"
#include "support/EngineTest.h"
#include "utils/SimulationConfiguration.h"
#include "validation/ValidationManager.h"

namespace vkvr {
namespace {

using test::ReadText;
using test::Replaced;
using test::WriteText;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Store : public test::EngineTest {
protected:
    bool load(const std::string& sections)
    {
        return LoadStaticDataFromXml(&parse("<r>" + sections + "</r>"));
    }

    StaticDataManager& store = StaticDataManager::instance();
    ValidationManager& validation = ValidationManager::instance();
};

TEST_F(Store, TheBundledDataLoadsWithoutAWarningInBothRunModes)
{
    for (const RunMode mode : {RunMode::Normal, RunMode::ProjectFinance}) {
        store = {};
        SimulationConfiguration::instance().runMode = mode;
        store.Reload();
        EXPECT_EQ(store.GetDouble2DArray("DEFAULT_PROBABILITIES_BASE").size(), 361U);
        EXPECT_THAT(store.GetNameMapStrDouble("COUNTRY_UPLIFT"), Not(IsEmpty()));
        EXPECT_THAT(log(), AllOf(Not(HasSubstr("LM_WARNING")), Not(HasSubstr("LM_ERROR"))));
    }
}

TEST_F(Store, TheLastTableOfANameWinsWhateverItsType)
{
    store.AddNameDoublePairs({"X", {{"a", 1.0}}});
    store.AddNameStringPairs({"X", {{"a", "b"}}});
    EXPECT_EQ(store.GetNameStringPairs("X").at("a"), "b");
    EXPECT_THAT(store.GetNameDoublePairs("X"), IsEmpty());
    EXPECT_FALSE(store.RemoveNameMapStrDouble("X"));
    EXPECT_EQ(validation.HighestPriority(), LM_INFO);

    EXPECT_TRUE(store.RemoveAll());
    EXPECT_THAT(store.GetNameStringPairs("X"), IsEmpty());
    EXPECT_THAT(log(), HasSubstr("no such name 'X'"));
    EXPECT_EQ(validation.HighestPriority(), LM_WARNING);
}

TEST_F(Store, TheRunModesFileOverridesTheCsvFilesUnlessItIsBroken)
{
    WriteText("../StaticData/CSV/ui_country_map.csv", "@NAME_STRING_PAIRS\nde,csv\n");
    const std::string tables =
        "<r><Correl/><Mapping><tblCountry><pSS s1='de' s2='xml'/></tblCountry></Mapping>";
    WriteText("../StaticData/XML/StaticDataPF.xml", tables + "</r>");
    WriteText("../StaticData/XML/StaticData.xml", tables);

    for (const auto& [mode, source] : {std::pair{RunMode::ProjectFinance, "xml"}, {RunMode::Normal, "csv"}}) {
        SimulationConfiguration::instance().runMode = mode;
        store.Reload();
        EXPECT_EQ(store.GetNameStringPairs("UI_COUNTRY_MAP").at("de"), source);
    }
    EXPECT_THAT(log(), HasSubstr("No table was loaded from '../StaticData/XML/StaticData.xml'"));
}

TEST_F(Store, AReloadGivesTheSameTablesAndWarningsAndSeesEveryRewrite)
{
    store.Reload();
    const std::string csv = "../StaticData/CSV/RATES.csv";
    const std::string xml = "../StaticData/XML/StaticData.xml";
    WriteText(csv, "@NAME_DOUBLE_PAIRS\na,1\nb\n");
    WriteText(xml, "<r><Correl><CTblRegion><CEL s='asia' av='1'/></CTblRegion><CTblGlobBase/></Correl></r>");
    const auto reload = [&] {
        store.RemoveAll();
        const std::size_t start = log().size();
        store.Reload();
        return log().substr(start);
    };

    // A file that has changed is kept from its second parse on.
    const std::string first = reload();
    EXPECT_THAT(first,
                AllOf(HasSubstr("RATES.csv, line 3: too few fields"), HasSubstr("Missing 'GLOBAL_BASE'")));
    EXPECT_EQ(reload(), first);
    EXPECT_EQ(reload(), first);
    EXPECT_EQ(store.GetNameDoublePairs("RATES"), (NameDoublePairs{{"a", 1}}));

    // Other bytes of the same size and time, as a host may write them within one tick of the clock.
    for (const std::string& path : {csv, xml}) {
        const auto time = std::filesystem::last_write_time(path);
        WriteText(path, Replaced(ReadText(path), "1", "2"));
        std::filesystem::last_write_time(path, time);
    }
    reload();
    EXPECT_EQ(store.GetNameDoublePairs("RATES"), (NameDoublePairs{{"a", 2}}));
    EXPECT_EQ(store.GetNameMapStrDouble("REGION_UPLIFT"), (NameMapStrDouble{{"abs", {{"asia", 2}}}}));
}

TEST_F(Store, AMissingDirectoryIsAnErrorUntilItAppears)
{
    std::filesystem::rename("../StaticData/CSV", "away");
    store.Reload();
    EXPECT_FALSE(validation.IsValid());
    EXPECT_THAT(log(), HasSubstr("read CSV directory failed to read anything."));

    std::filesystem::rename("away", "../StaticData/CSV");
    validation.ClearMessages();
    store.Reload();
    EXPECT_TRUE(validation.IsValid());
    EXPECT_TRUE(store.Has("DELINQUENT_PDS"));
}

TEST_F(Store, CorrelationRowsGiveNamesParentsAndUpliftsPerFamily)
{
    EXPECT_TRUE(load(R"(<Correl>
        <CTblCountry>
          <CEL s=' Spain ' m='1' cv='0.1' pv='0.2'/> <CEL s='SPAIN' m='2' cv='0.3'/>
          <CEL s='Peru' m='3' av='nan' sv='0.4'/> <CEL s='Chad' m='0'/>
        </CTblCountry>
        <CTblRegion><CEL s='Asia'/> <CEL cv='1'/> <CEL s='Europe'/></CTblRegion>
      </Correl>)"));
    EXPECT_EQ(store.GetStaticData<StrVector>("COUNTRIES"), (StrVector{"spain", "spain", "peru", "chad"}));
    EXPECT_EQ(store.GetNameStringPairs("COUNTRY_REGION_MAP"), (NameStringPairs{{"spain", "europe"}}));
    EXPECT_EQ(store.GetNameMapStrDouble("COUNTRY_UPLIFT"),
              (NameMapStrDouble{
                  {"corporate", {{"spain", 0.3}}}, {"pf", {{"spain", 0.2}}}, {"sme", {{"peru", 0.4}}}}));
}

TEST_F(Store, AnEmptyRepeatedOrMisplacedCorrelationTableLeavesTheOneInUse)
{
    const NameMapStrDouble inUse{{"abs", {{"asia", 0.1}}}};
    store.AddNameMapStrDouble({"REGION_UPLIFT", inUse});
    const std::string table = "<CTblRegion><CEL s='asia' av='0.9'/></CTblRegion>";
    for (const std::string& sections : {std::string("<Correl><CTblRegion/></Correl>"), "<Correl/>" + table,
                                        "<Correl>" + table + "</Correl>" + table}) {
        EXPECT_TRUE(load(sections));
        EXPECT_EQ(store.GetNameMapStrDouble("REGION_UPLIFT"), inUse) << sections;
    }
    EXPECT_THAT(log(), HasSubstr("Missing 'REGION_UPLIFT' static data, using default data"));
}

TEST_F(Store, MappingsKeepTheirKeysAsWrittenAndNeedACorrelSection)
{
    const std::string mapping = R"(<Mapping>
        <tblCountry><pSS s1='DE ' s2=' Germany'/></tblCountry> <tblIndustry/>
        <tblBankIR><pSD s='A' d='0.01'/> <pSD s='B' d='x'/></tblBankIR>
      </Mapping>)";
    load(mapping);
    EXPECT_FALSE(store.Has("UI_COUNTRY_MAP"));
    EXPECT_THAT(log(), HasSubstr("Ignored 'Mapping'"));

    store.AddNameStringPairs({"UI_INDUSTRY_MAP", {{"a", "b"}}});
    load("<Correl/>" + mapping);
    EXPECT_EQ(store.GetNameStringPairs("UI_COUNTRY_MAP"), (NameStringPairs{{"DE ", "germany"}}));
    EXPECT_EQ(store.GetNameDoublePairs("UI_BANK_IR_MAP"), (NameDoublePairs{{"A", 0.01}, {"B", 0.0}}));
    EXPECT_THAT(store.GetNameStringPairs("UI_INDUSTRY_MAP"), IsEmpty());
}

} // namespace
} // namespace vkvr
