// The asset records and the properties of the examples, against values worked out by hand.

#include "e2e/SampleFormulas.h"
#include "support/ExportTest.h"
#include "utils/Text.h"

#include <xercesc/dom/DOMNamedNodeMap.hpp>

#include <functional>
#include <map>
#include <variant>

namespace vkvr::test {
namespace {

using namespace testing;
using namespace sample;

/// Of the month, or of the rating level.
using Formula = std::function<double(int)>;

Formula Table(double base)
{
    return [base](int level) { return RecoveryRate(base, level); };
}

Formula Sme(double oneYearPD)
{
    return [oneYearPD](int months) { return SmePD(oneYearPD, months); };
}

struct Asset {
    std::string id;
    double millions;
    std::string rating;
    int term;
    Formula recovery;
    std::string industry{};
    /// The rating's, unless one is given.
    Formula ownPD{};
    bool stressed = false;
    double multiplier = 1.0;
    std::string zeroRecoveryRating = "NONE";

    double pd(int months) const { return ownPD ? ownPD(months) : RatingPD(rating, months); }
};

using Assets = std::vector<Asset>;

double Average(const Assets& assets, const std::function<double(const Asset&)>& figure)
{
    double weighted = 0.0;
    double notional = 0.0;
    for (const Asset& asset : assets) {
        weighted += asset.millions * figure(asset);
        notional += asset.millions;
    }
    return weighted / notional;
}

/// The root mean square of correlations, each with the number of pairs of issuers that have it.
double CorrelationLevel(std::initializer_list<std::pair<int, double>> pairs)
{
    double squares = 0.0;
    int count = 0;
    for (const auto& [number, correlation] : pairs) {
        squares += number * correlation * correlation;
        count += number;
    }
    return std::sqrt(squares / count);
}

/// A count is given as its text, since it must have no decimals.
using Properties = std::map<std::string, std::variant<double, std::string>>;

Properties With(Properties properties, const Properties& changes)
{
    for (const auto& [name, value] : changes)
        properties.at(name) = value;
    return properties;
}

const Properties kEmptySubset = {{"WADeli12Plus", 0.0},
                                 {"Foreclosed", 0.0},
                                 {"Notional", 0.0},
                                 {"NumOblg", "0"},
                                 {"NumAssets", "0"},
                                 {"PftlWARnum", 0.0},
                                 {"PtflWARalpha", "AAA"},
                                 {"CLOWARR", 0.0},
                                 {"CLOWARR_OLD", 0.0},
                                 {"WAL", 0.0},
                                 {"MaxLife", 0.0},
                                 {"PCL", -1.0},
                                 {"WAM", 0.0},
                                 {"WAOneYrPD", 0.0},
                                 {"DeliqBal30", 0.0},
                                 {"DeliqBal60", 0.0},
                                 {"DeliqBal90", 0.0},
                                 {"DeliqBal90Plus", 0.0},
                                 {"DeliqBal365Plus", 0.0},
                                 {"FloatRatePrct", 0.0},
                                 {"FloatRateSpread", 0.0},
                                 {"AmortNotional", 0.0},
                                 {"LargstOblgNotionalPrct", 0.0},
                                 {"Largst10OblgNotionalPrct", 0.0},
                                 {"Obligors50bpsPrct", 0.0},
                                 {"WACltLvlAll", 0.0},
                                 {"FirstLienMortPrct", 0.0},
                                 {"LargstIndustByNotional", " "},
                                 {"LargstIndustByPrct", 0.0},
                                 {"LargstCountryByNotional", " "},
                                 {"LargstCountryByPrct", 0.0},
                                 {"RealEstatePrct", 0.0},
                                 {"LargstIndustByOblg", ""},
                                 {"OcuOblg", "0"}};

/// What plain averages over the assets give; everything else is that of an empty subset.
Properties AveragesOf(const Assets& assets)
{
    const double life = Average(assets, &Asset::term);
    return With(
        kEmptySubset,
        {{"NumAssets", std::to_string(assets.size())},
         {"PftlWARnum", 100 * Average(assets, [](const Asset& a) { return RatingPD(a.rating, 120); })},
         {"CLOWARR", 100 * Average(assets, [](const Asset& a) { return a.recovery(11); })},
         {"CLOWARR_OLD", 100 * Average(assets, [](const Asset& a) { return a.recovery(17); })},
         {"WAL", life},
         {"WAM", life},
         {"WAOneYrPD", Average(assets, [](const Asset& a) { return a.pd(12); })}});
}

double Number(const Properties& properties, const std::string& name)
{
    return std::get<double>(properties.at(name));
}

class PortfolioPropertiesTest : public ExportTest {
protected:
    void expectRecords(const std::string& type, const Assets& assets) const
    {
        const auto records = output().assetRecords();
        ASSERT_EQ(records.size(), assets.size());
        for (std::size_t i = 0; i < assets.size(); ++i)
            expectRecord(records[i], type, assets[i]);
    }

    /// The deal holds this one family, so the whole portfolio is the same but for what needs a family.
    void expectProperties(const std::string& family, const Properties& expected) const
    {
        Properties whole = expected;
        for (const char* name : {"LargstIndustByNotional", "LargstIndustByPrct", "LargstCountryByNotional",
                                 "LargstCountryByPrct", "RealEstatePrct", "LargstIndustByOblg"})
            whole[name] = kEmptySubset.at(name);

        const XmlFile file = output();
        const auto subsets = file.childNames("OutPortfolioProps");
        ASSERT_THAT(subsets, ElementsAre("PtflAll", "PtflCorp", "PtflCorpSME", "PtflABS", "PtflPF"));
        for (const std::string& subset : subsets)
            expectSubset(file, "OutPortfolioProps/" + subset,
                         subset == family      ? expected
                         : subset == "PtflAll" ? whole
                                               : kEmptySubset);
    }

private:
    static void expectRecord(const std::vector<std::string>& fields, const std::string& type,
                             const Asset& asset)
    {
        SCOPED_TRACE(asset.id);
        ASSERT_EQ(fields.size(), 19U);
        EXPECT_THAT(
            (std::array{fields[0], fields[1], fields[3], fields[4], fields[9], fields[17], fields[18]}),
            ElementsAre(asset.id, type, asset.industry, asset.stressed ? "yes" : "no", ToUpper(asset.rating),
                        std::to_string(asset.term) + ".000000", asset.zeroRecoveryRating));

        const double lossRate = asset.multiplier * asset.pd(asset.term) * (1 - asset.recovery(17));
        EXPECT_NEAR(std::stod(fields[2]) / (asset.millions * 1e6), lossRate, 1e-8);
        EXPECT_NEAR(std::stod(fields[5]), asset.pd(120), kPrinted);
        EXPECT_NEAR(std::stod(fields[6]), asset.pd(12), kPrinted);
        EXPECT_EQ(std::stod(fields[7]), asset.multiplier);
        EXPECT_NEAR(std::stod(fields[8]), asset.pd(asset.term), kPrinted);
        for (std::size_t field = 10; const int level : kRecordLevels)
            EXPECT_NEAR(std::stod(fields[field++]), asset.recovery(level), kPrinted) << "level " << level;
    }

    static void expectSubset(const XmlFile& file, const std::string& path, const Properties& expected)
    {
        EXPECT_EQ(file.all(path).at(0)->getAttributes()->getLength(), 34U);
        for (const auto& [name, value] : expected) {
            if (const double* number = std::get_if<double>(&value))
                EXPECT_NEAR(file.number(path, name), *number, 2 * kPrinted) << path << " " << name;
            else
                EXPECT_EQ(file.text(path, name), std::get<std::string>(value)) << path << " " << name;
        }
    }
};

// A repayment counts from the month after it is made: 0.25 x 25 + 0.25 x 49 + 0.5 x 73 = 55 months for C03.
TEST_F(PortfolioPropertiesTest, CorporateLoansWithInnerCdos)
{
    const Assets assets = {
        {"C01", 10, "b", 60, Table(0.7), "retail", {}, true},
        {"C02", 5, "b", 84, Table(0.2), "retail", {}, true},
        {"C03", 12, "b+", 55, Table(0.7), "chemicals", {}, true},
        {"C04", 10, "b-", 60, Table(0.7), "healthcare"},
        {"C05", 10, "b", 72, Table(0.7), "telecommunications"},
        {"C06", 8, "bb-", 48, Table(0.4), "automobiles"},
        {"C07", 8, "b", 60, Table(0.7), "food and beverage"},
        {"C08", 8, "b-", 84, Table(0.7), "energy"},
        {"C09", 7, "b", 60, Table(0.6), "real estate"},
        {"C10", 6, "b", 36, Table(0.9 * 0.7), "building and materials", {}, false, 1.5},
        {"C11", 5, "bb", 48, Table(0.4), "banking and finance"},
        {"C12", 5, "ccc+", 36, Table(0.7 * 0.4), "energy"},
    };
    ASSERT_TRUE(calculateStats(Example("corporate"))) << log();
    expectRecords("corporate", assets);

    // On top of the global 0.04: the region or the sector; the United States, without and with the sector;
    // the two energy firms; the two stressed issuers.
    const double correlation =
        CorrelationLevel({{28, 0.04}, {10, 0.06}, {13, 0.09}, {2, 0.11}, {1, 0.16}, {1, 0.24}});
    const Properties averages = AveragesOf(assets);
    expectProperties(
        "PtflCorp",
        With(averages,
             {{"Notional", 100e6},
              {"NumOblg", "11"},
              {"PtflWARalpha", "B"},
              {"CLOWARR", Number(averages, "CLOWARR") + 100 * 7 * (0.6 - RecoveryRate(0.6, 11)) / 94},
              {"WAL", (94 * Number(averages, "WAL") + 4 * 48 + 2 * 60) / 100},
              {"MaxLife", 84.0},
              {"PCL", correlation},
              {"WAM", Number(averages, "WAM") + 12 * (72 - 55) / 94.0},
              {"FloatRatePrct", 0.76},
              {"FloatRateSpread", (12 * 0.035 + 35 * 0.04 + 16 * 0.045 + 8 * 0.05 + 5 * 0.07) / 76},
              {"AmortNotional", 0.12},
              {"LargstOblgNotionalPrct", 0.15},
              {"Largst10OblgNotionalPrct", 0.89},
              {"Obligors50bpsPrct", 0.94},
              {"LargstIndustByNotional", "retail"},
              {"LargstIndustByPrct", 0.15},
              {"LargstCountryByNotional", "united states"},
              {"LargstCountryByPrct", 0.53},
              {"RealEstatePrct", 0.13},
              {"LargstIndustByOblg", "energy    2"},
              {"OcuOblg", "2"}}));
}

TEST_F(PortfolioPropertiesTest, StructuredFinance)
{
    const Assets assets = {
        {"S01", 20, "aa", 120, Table(0.6), "", {}, true},
        {"S02", 10, "bbb", 120, Table(0.005 * 10), "", {}, true, 1.0, "A"},
        {"S03", 10, "bb", 60, Table(0.005 * 20), "", {}, false, 1.0, "BLANK"},
        {"S04", 15, "a", (25 + 49) / 2, Table(0.6)},
        {"S05", 10, "bb", 96, Table(0.005 * 5), "", {}, false, 1.0, "BLANK"},
        {"S06", 15, "bb+", 60, Table(0.6)},
        {"S07", 10, "bbb-", 84, Table(0.4)},
        {"S08", 10, "bbb", 60, Table(0.7)},
    };
    ASSERT_TRUE(calculateStats(Example("structured_finance"))) << log();
    expectRecords("structured finance", assets);

    // On top of the global 0.08 and the financial sector's 0.02: the region; the ABS sector; both of these,
    // or the United States; sector and subsector; the United States with the sector, global and local.
    const double correlation =
        CorrelationLevel({{13, 0.10}, {2, 0.12}, {1, 0.14}, {3, 0.16}, {1, 0.20}, {1, 0.24}});
    const Properties averages = AveragesOf(assets);
    expectProperties("PtflABS", With(averages, {{"Notional", 100e6},
                                                {"NumOblg", "7"},
                                                {"PtflWARalpha", "BBB-"},
                                                {"MaxLife", 120.0},
                                                {"PCL", correlation},
                                                {"WAM", Number(averages, "WAM") + 0.15 * (48 - 37)},
                                                {"FloatRatePrct", 1.0},
                                                {"AmortNotional", 0.15},
                                                {"LargstOblgNotionalPrct", 0.3},
                                                {"Largst10OblgNotionalPrct", 1.0},
                                                {"Obligors50bpsPrct", 1.0},
                                                {"LargstIndustByNotional", "rmbs"},
                                                {"LargstIndustByPrct", 0.3},
                                                {"LargstCountryByNotional", "united states"},
                                                {"LargstCountryByPrct", 0.35},
                                                {"LargstIndustByOblg", "cmbs    2"},
                                                {"OcuOblg", "1"}}));
}

TEST_F(PortfolioPropertiesTest, SmeLoansOfWhichOneIsForeclosed)
{
    const auto secured = [](double par, double c, const Formula& collateral) -> Formula {
        return [=](int level) { return SmeRecoveryRate(par, collateral(level), c, level); };
    };
    const Formula afterPriorCharge = [](int level) { return RecoveryRate(0.9 * 0.7, level) - 0.1; };
    const Formula cashAndGuarantee = [](int) { return 0.1 + 0.5 * 0.2; };
    const Formula inscribed = [](int level) { return std::min(RecoveryRate(0.8 * 0.8, level), 0.3); };
    // An annuity's balances add up to its interest over the rate.
    const double instalment = 0.005 / (1 - std::pow(1.005, -120));
    const int annuityLife = static_cast<int>(std::ceil(1 + (120 * instalment - 1) / 0.005));
    Assets assets = {
        {"L01", 1.0, "ccc", 33, secured(1.0, 1.0, Table(0.8)), "food and beverage", Sme(0.01), true},
        {"L02", 0.8, "ccc", annuityLife, secured(0.8, 0.9, afterPriorCharge), "retail", Sme(0.02)},
        {"L03", 0.6, "ccc", 36, secured(0.6, 1.0, cashAndGuarantee), "automobiles", Sme(0.02)},
        {"L04", 0.5, "bb-", 31, Table(0.9 * 0.3), "building and materials", Sme(1.2 * 0.015)},
        {"L05", 0.4, "ccc", 60, secured(0.4, 1.0, inscribed), "real estate", Sme(0.005)},
        {"L06", 0.4, "ccc", 24, Table(0.9 * 0.3), "healthcare", Sme(0.04)},
        {"L07", 0.3, "ccc", 36, Table(0.9 * 0.3), "chemicals", Sme(0.2 + 0.002 * 30)},
        {"L08", 0.5, "ccc", 24, secured(0.5, 1.0, Table(0.25 * 0.8)), "retail", Sme(1.0)},
    };
    ASSERT_TRUE(calculateStats(Example("sme"))) << log();
    expectRecords("corpsme", assets);

    assets.pop_back();
    // On top of the global 0.03: the region or the sector; both; region and country.
    const double correlation = CorrelationLevel({{8, 0.03}, {9, 0.04}, {2, 0.05}, {2, 0.06}});
    expectProperties(
        "PtflCorpSME",
        With(AveragesOf(assets), {{"WADeli12Plus", 400.0},
                                  {"Foreclosed", 0.5e6},
                                  {"Notional", 4e6},
                                  {"NumOblg", "7"},
                                  {"PtflWARalpha", "CCC+/CCC"},
                                  {"MaxLife", static_cast<double>(annuityLife)},
                                  {"PCL", correlation},
                                  {"WAM", (1.4 * 60 + 0.8 * 120 + 0.9 * 36 + 0.5 * 48 + 0.4 * 24) / 4},
                                  {"DeliqBal30", 0.4 / 4},
                                  {"DeliqBal90", 0.3 / 4},
                                  {"FloatRatePrct", 2.1 / 4},
                                  {"FloatRateSpread", (0.8 * 0.03 + 0.6 * 0.02 + 0.7 * 0.04) / 2.1},
                                  {"AmortNotional", 2.3 / 4},
                                  {"LargstOblgNotionalPrct", 0.25},
                                  {"Largst10OblgNotionalPrct", 1.0},
                                  {"Obligors50bpsPrct", 1.0},
                                  {"WACltLvlAll", (1.0 * 1.0 + 0.4 * 0.5) / 1.4},
                                  {"FirstLienMortPrct", 1.4 / 4},
                                  {"LargstIndustByNotional", "food and beverage"},
                                  {"LargstIndustByPrct", 0.25},
                                  {"LargstCountryByNotional", "germany"},
                                  {"LargstCountryByPrct", 1.4 / 4},
                                  {"RealEstatePrct", 0.9 / 4},
                                  {"LargstIndustByOblg", "automobiles    1"},
                                  {"OcuOblg", "1"}}));
}

TEST_F(PortfolioPropertiesTest, ProjectsInBothRunModes)
{
    const Assets assets = {
        {"P01", 20, "bbb", (61 + 121 + 2 * 181) / 4, Table(0.7)},
        {"P02", 15, "bbb-", 120, Table(0.7)},
        {"P03", 15, "bb+", 120, Table(0.9 * 0.7)},
        {"P04", 10, "bb", 144, Table(0.9 * 0.7)},
        {"P05", 20, "bb-", 84, Table(0.7 * 0.7), "", {}, true},
        {"P06", 10, "bbb-", 96, Table(0.9 * 0.4)},
        {"P07", 10, "bbb", 60, Table(0.9 * 0.25), "sovereign"},
    };
    // On top of the global 0.04: southern Europe; that and the country.
    const double correlation = CorrelationLevel({{15, 0.04}, {4, 0.06}, {2, 0.09}});
    const Properties averages = AveragesOf(assets);
    const Properties expected = With(averages, {{"Notional", 100e6},
                                                {"NumOblg", "7"},
                                                {"PtflWARalpha", "BBB-/BB+"},
                                                {"MaxLife", 144.0},
                                                {"PCL", correlation},
                                                {"WAM", Number(averages, "WAM") + 0.2 * (180 - 136)},
                                                {"FloatRatePrct", 1.0},
                                                {"AmortNotional", 0.2},
                                                {"LargstOblgNotionalPrct", 0.2},
                                                {"Largst10OblgNotionalPrct", 1.0},
                                                {"Obligors50bpsPrct", 1.0},
                                                {"LargstIndustByNotional", "sovereign"},
                                                {"LargstIndustByPrct", 0.1},
                                                {"LargstCountryByNotional", "spain"},
                                                {"LargstCountryByPrct", 0.25},
                                                {"LargstIndustByOblg", "sovereign    1"},
                                                {"OcuOblg", "1"}});

    ASSERT_TRUE(calculateStats(Example("project_finance"))) << log();
    expectRecords("pf", assets);
    expectProperties("PtflPF", expected);

    ASSERT_TRUE(run(Export::PfCalculateStats, Example("project_finance"))) << log();
    expectProperties("PtflPF", With(expected, {{"PCL", 2 * correlation}}));
}

TEST_F(PortfolioPropertiesTest, OldRecordsGoAndEachNewOneStaysWithItsOwnAsset)
{
    ASSERT_TRUE(calculateStats(Example("corporate"))) << log();
    std::string deal = WithValue(ReadText(outputFile), "AType", "ship");
    deal = Replaced(deal, "</Ain>", "</Ain><Aout/>");
    deal = Replaced(deal, R"(<AID v="C01")", R"(<AID ok="false" v="C01")");
    deal = Replaced(deal, R"(<AID v="C02")", R"(<AID ok="false" v="C02")");
    deal = Replaced(deal, R"(<ParVal v="5000000")", R"(<ParVal v="-5000000")");
    ASSERT_TRUE(calculateStats(deal)) << log();

    const XmlFile file = output();
    const Elements assets = file.all("Asst");
    EXPECT_EQ(GetChildElements(assets.at(0)).size(), 1U) << "the skipped asset keeps only its input";
    EXPECT_EQ(file.count("AOstr"), 11U);
    EXPECT_THAT(GetText(*GetChildElements(assets.at(1)).back()),
                AllOf(StartsWith("C02#corporate#0.000000#retail#"), EndsWith("#84.000000#NONE#")));
    EXPECT_EQ(file.text("AID[v=C01]", "ok"), "false");
    EXPECT_EQ(file.text("AID[v=C02]", "ok"), "true");
    EXPECT_EQ(file.text("AID[v=C03]", "ok"), "");
}

} // namespace
} // namespace vkvr::test
