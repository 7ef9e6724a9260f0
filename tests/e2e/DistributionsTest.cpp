// The distributions of examples/mixed.xml, against values worked out by hand. Amounts are in millions.

#include "e2e/SampleFormulas.h"
#include "support/ExportTest.h"

#include <functional>
#include <map>
#include <regex>

namespace vkvr::test {
namespace {

using namespace testing;
using namespace sample;

/// An "SISPair", or with a second value an "IDDItem".
struct Row {
    std::string label;
    // Compared with attribute "dfirst" when the row has a second value and with "v" when it has
    // none, within kPrinted either way.
    double value;
    std::string secondLabel{};
    // expectRows looks for it in the first row alone to choose between the two element names, so
    // within one table either each row sets it or none does.
    std::optional<double> secondValue{};
};
using Rows = std::vector<Row>;

// One expected table. The name is a path below the subset and may hold a '/', as in
// "CFI_OutPortfolioIRBuckets/CFI_FixedBuckets"; the rows stand in the order in which the output
// must list them.
struct Distribution {
    std::string name;
    Rows rows;
};

// Turns amounts into shares of the total: with a total of 40, an amount of 15 becomes 0.375.
// Labels and second values pass through unchanged. A total of 0.40 gives percentages instead, so
// the same 15 becomes 37.5.
Rows Over(double total, Rows amounts)
{
    for (Row& row : amounts)
        row.value /= total;
    return amounts;
}

// Builds one row per key from 0 to last, both included, so a last key of 34 gives 35 rows. Keys
// with nothing in them still get a row, because the output is expected to list them too.
Rows Numbered(int last, const std::function<double(int)>& value)
{
    Rows rows;
    for (int key = 0; key <= last; ++key)
        rows.push_back({std::to_string(key), value(key)});
    return rows;
}

// The map is a private copy, since operator[] adds a 0 for each year that is not in it. A year
// above 34 would be dropped without a word, and the shares would then no longer add up to 1.
Rows ByYear(double total, std::map<int, double> amounts)
{
    return Numbered(34, [&](int year) { return amounts[year] / total; });
}

// Month 0 is the state before any time has passed, so there are 361 rows for 360 months.
Rows ByMonth(const std::function<double(int)>& value)
{
    return Numbered(360, value);
}

// Lists the ratings in the order of kScale, whatever the order of the map, and gives 0 to those
// without an amount. A name that is not in kScale matches no row, so its amount would be missing
// from the expected values.
Rows ByRating(double total, std::map<std::string_view, double> amounts)
{
    Rows rows;
    for (const Rating& rating : kScale)
        rows.push_back({std::string(rating.name), amounts[rating.name] / total});
    // These two rows close the table after the scale and hold 0 in each deal tested here.
    rows.insert(rows.end(), {{"blank", 0}, {"none", 0}});
    return rows;
}

/// Each of these keys has one rating, so its sum repeats it.
Rows WithSums(const Rows& rows)
{
    Rows result;
    for (const Row& row : rows)
        result.insert(result.end(), {row, {row.label, row.value, "Sum"}});
    // The repeat comes directly after its row, with "Sum" in place of the rating: {"xSum,Germany",
    // 15, "bb"} is followed by {"xSum,Germany", 15, "Sum"}.
    return result;
}

// The last month counts as outstanding: Until(60, 60) is 1 and Until(60, 61) is 0. The formulas
// below are sums of such steps, one for each repayment.
double Until(int lastMonth, int month)
{
    return month <= lastMonth ? 1.0 : 0.0;
}

/// L2 repays a quarter after each of its four years.
double Linear(int month)
{
    // Each term drops out after its year: the result is 1 up to month 12, 0.75 from 13, 0.5 from
    // 25, 0.25 from 37 and 0 from 49.
    return (Until(12, month) + Until(24, month) + Until(36, month) + Until(48, month)) / 4;
}

// What each family has outstanding.
double Corporate(int month)
{
    // C1 is the 25 that runs for 60 months and C2 the 15 that runs for 36, so the sum is 40, then
    // 25 from month 37 and 0 from month 61.
    return 25 * Until(60, month) + 15 * Until(36, month);
}

// S1 is the 20 and S2 the 10: 30 in total up to month 60, then 20 up to month 120.
double Structured(int month)
{
    return 20 * Until(120, month) + 10 * Until(60, month);
}

// L1 stays at 6 until month 60 while L2 shrinks in quarters, so month 13 gives 6 + 4 x 0.75 = 9
// and month 49 gives 6.
double Sme(int month)
{
    return 6 * Until(60, month) + 4 * Linear(month);
}

// P1 is the 15 and P2 the 5: 20 in total up to month 84, then 15 up to month 120.
double Projects(int month)
{
    return 15 * Until(120, month) + 5 * Until(84, month);
}

/// C3 is all of the defaulted notional. The label "ccc" stands for the level "ccc+".
Rows RecoveryTiming()
{
    Rows rows;
    // Level 16 is tested before kScale is read, because its label differs from the name in the
    // scale. The 17 rows share the label "6" and differ in rate and rating.
    for (int level = 0; level <= 16; ++level)
        rows.push_back({"6", RecoveryRate(0.4, level), std::string(level < 16 ? kScale[level].name : "ccc")});
    // The table is expected in the alphabetical order of its rating names, not in the order of the
    // scale.
    std::ranges::sort(rows, {}, &Row::secondLabel);
    return rows;
}

/// Only C1 has a floor.
Rows Floors()
{
    // The value is C1's part of what is outstanding: 25 / 40 = 0.625 up to month 36 and 25 / 25 =
    // 1 up to month 60. After that Corporate is 0, and the condition avoids dividing by it.
    Rows rows = ByMonth([](int month) { return month <= 60 ? 25 / Corporate(month) : 0; });
    // Filling the second value in each row is what makes expectRows look for "IDDItem" here. The
    // counter follows the rows, which ByMonth has put in order from month 0.
    for (int month = 0; Row & row : rows)
        row.secondValue = 0.01 * Until(60, month++);
    return rows;
}

// Compares whole subsets of the statistics: expectSubset walks the expected tables, hands each to
// expectRows and then checks that the subset holds these tables and no others.
class DistributionsTest : public ExportTest {
protected:
    void expectSubset(const std::string& subset, const std::vector<Distribution>& distributions) const
    {
        const XmlFile file = output();
        std::vector<std::string> names;
        for (const auto& [name, rows] : distributions) {
            const std::string outermost = name.substr(0, name.find('/'));
            // Tables that share an outermost element count once, provided that they stand next to
            // each other in the list. The two "CFI_OutPortfolioIRBuckets/..." entries thus give
            // one name.
            if (names.empty() || names.back() != outermost)
                names.push_back(outermost);
            expectRows(file, "OutPortfolioStats/" + subset + "/" + name, rows);
        }
        // An exact comparison, so an extra, missing or misplaced table fails even if the rows of
        // all the others are right.
        EXPECT_EQ(file.childNames("OutPortfolioStats/" + subset), names);
    }

private:
    // The rows must not be empty, since the first one decides which element is read. Labels have
    // to match exactly and in order; numbers may differ by kPrinted, and their count must match
    // too.
    static void expectRows(const XmlFile& file, const std::string& table, const Rows& rows)
    {
        SCOPED_TRACE(table);
        std::vector<std::string> labels;
        std::vector<std::string> secondLabels;
        std::vector<double> values;
        std::vector<double> secondValues;
        for (const Row& row : rows) {
            labels.push_back(row.label);
            secondLabels.push_back(row.secondLabel);
            values.push_back(row.value);
            secondValues.push_back(row.secondValue.value_or(0));
        }
        const bool items = rows.front().secondValue.has_value();
        const std::string path = table + (items ? "/IDDItem" : "/SISPair");
        EXPECT_EQ(file.texts(path, items ? "i" : "s"), labels);
        // Compared for both kinds of row, so a row without a second label expects an empty text
        // here.
        EXPECT_EQ(file.texts(path, "ss"), secondLabels);
        EXPECT_THAT(file.numbers(path, items ? "dfirst" : "v"), Pointwise(DoubleNear(kPrinted), values));
        if (items) {
            EXPECT_THAT(file.numbers(path, "dsecond"), Pointwise(DoubleNear(kPrinted), secondValues));
        }
    }
};

TEST_F(DistributionsTest, AMixedDealHasEveryDistributionInOrder)
{
    ASSERT_TRUE(calculateStats(Example("mixed"))) << log();
    EXPECT_THAT(output().childNames("OutPortfolioStats"),
                ElementsAre("PtflCorp", "PtflABS", "PtflCorpSME", "PtflAll", "PtflPF"));
    EXPECT_NE(XmlHandler(XmlHandler::Validation::DealSchema).ParseCleanRoot(outputFile.string()), nullptr);

    // Shares are written as amounts over the subset's total of 40, while "TopOblgList" holds full
    // amounts, hence 25e6. The totals of 0.40 here and 0.30 below make "RatingyContrySectorDist" a
    // table of percentages.
    expectSubset("PtflCorp",
                 {{"RecoveryTimingDist", RecoveryTiming()},
                  {"CountryDistrib",
                   Over(40, {{"germany", 15, "western europe"}, {"united states", 25, "north america"}})},
                  {"SubSectorDist", Over(40, {{"chemicals", 15, "industrials"}, {"retail", 25, "consumer"}})},
                  {"WALDist", ByYear(40, {{3, 15}, {5, 25}})},
                  {"BaseRRDist", Over(40, {{"40", 15}, {"70", 25}})},
                  {"AmoDist", Over(40, ByMonth(Corporate))},
                  {"TopOblgList", {{"C1", 25e6}, {"C2", 15e6}}},
                  {"RatDist", ByRating(40, {{"bb", 15}, {"b", 25}})},
                  {"RatingyContrySectorDist", Over(0.40, WithSums({{"Chemicals,Germany", 15, "bb"},
                                                                   {"Retail,United states", 25, "b"},
                                                                   {"xSum,Germany", 15, "bb"},
                                                                   {"xSum,United states", 25, "b"},
                                                                   {"xxChemicals,Sum", 15, "bb"},
                                                                   {"xxRetail,Sum", 25, "b"}}))},
                  {"WAFloatingRateMarginDist", ByMonth([](int month) { return 0.04 * Until(60, month); })},
                  {"WAFixedRateMarginDist", ByMonth([](int month) { return 0.06 * Until(36, month); })},
                  {"WAFloatingRateAmntPrctDist", ByMonth([](int month) { return Until(60, month); })},
                  {"WAFixedRateAmntPrctDist", ByMonth([](int month) { return Until(36, month); })},
                  {"WAAssetFloorDist", Floors()}});

    // S2 ends in year 5 and S1 in year 10. The list has no margin or floor tables, so expectSubset
    // fails if this subset gets one.
    expectSubset("PtflABS",
                 {{"CountryDistrib",
                   Over(30, {{"germany", 10, "western europe"}, {"united kingdom", 20, "western europe"}})},
                  {"SubSectorDist", Over(30, {{"cmbs", 10, "commercial real estate"},
                                              {"rmbs", 20, "residential real estate"}})},
                  {"WALDist", ByYear(30, {{5, 10}, {10, 20}})},
                  {"BaseRRDist", Over(30, {{"10", 10}, {"60", 20}})},
                  {"AmoDist", Over(30, ByMonth(Structured))},
                  {"TopOblgList", {{"S1", 20e6}, {"S2", 10e6}}},
                  {"RatDist", ByRating(30, {{"a", 20}, {"bbb", 10}})},
                  {"RatingyContrySectorDist", Over(0.30, WithSums({{"Cmbs,Germany", 10, "bbb"},
                                                                   {"Rmbs,United kingdom", 20, "a"},
                                                                   {"xSum,Germany", 10, "bbb"},
                                                                   {"xSum,United kingdom", 20, "a"},
                                                                   {"xxCmbs,Sum", 10, "bbb"},
                                                                   {"xxRmbs,Sum", 20, "a"}}))}});

    // L1 recovers (0.8 x 5 + 0.3 x 2) / 6 = 77 %; L2 recovers 27 % and has a life of 31 months.
    expectSubset(
        "PtflCorpSME",
        {{"CountryDistrib", Over(10, {{"germany", 6, "western europe"}, {"spain", 4, "southern europe"}})},
         {"SubSectorDist", Over(10, {{"food and beverage", 6, "consumer"}, {"retail", 4, "consumer"}})},
         {"WALDist", ByYear(10, {{3, 4}, {5, 6}})},
         {"BaseRRDist", Over(10, {{"30", 4}, {"80", 6}})},
         {"AmoDist", Over(10, ByMonth(Sme))},
         {"TopOblgList", {{"L1", 6e6}, {"L2", 4e6}}},
         {"PDDist", Over(10, {{"2", 6}, {"4", 4}})},
         {"WAPDIndustryDist", {{"food and beverage", 0.02}, {"retail", 0.04}}},
         {"WAFloatingRateMarginDist", ByMonth([](int month) { return 0.03 * Until(60, month); })},
         {"WAFixedRateMarginDist", ByMonth([](int) { return 0.0; })},
         {"WAFloatingRateAmntPrctDist", ByMonth([](int month) { return Until(60, month); })},
         {"WAFixedRateAmntPrctDist", ByMonth(Linear)},
         {"CFI_OutPortfolioIRBuckets/CFI_FloatingBuckets", {{"1", 0.03, "", 1.0}}},
         {"CFI_OutPortfolioIRBuckets/CFI_FixedBuckets", {{"1", 0.06, "", 1.0}}}});
    // expectSubset sees the two bucket tables as one outermost name, so their own order needs this
    // check.
    EXPECT_THAT(output().childNames("CFI_OutPortfolioIRBuckets"),
                ElementsAre("CFI_FloatingBuckets", "CFI_FixedBuckets"));

    // The total is 40 + 30 + 10 + 20 = 100, and keys shared by several subsets are added up:
    // "germany" is 15 + 10 + 6 = 31 and "retail" is 25 + 4 = 29. The 10 under "ccc" is L1 and L2,
    // whose own subset has no "RatDist". C2 and P1 tie at 15e6 and must come in this order.
    expectSubset(
        "PtflAll",
        {{"CountryDistrib", Over(100, {{"brazil", 5, "latin america"},
                                       {"germany", 31, "western europe"},
                                       {"spain", 4, "southern europe"},
                                       {"united kingdom", 20, "western europe"},
                                       {"united states", 40, "north america"}})},
         {"SubSectorDist", Over(100, {{"chemicals", 15, "industrials"},
                                      {"cmbs", 10, "commercial real estate"},
                                      {"food and beverage", 6, "consumer"},
                                      {"pf", 20, "pf"},
                                      {"retail", 29, "consumer"},
                                      {"rmbs", 20, "residential real estate"}})},
         {"WALDist", ByYear(100, {{3, 19}, {5, 41}, {7, 5}, {10, 35}})},
         {"BaseRRDist",
          Over(100, {{"10", 10}, {"30", 4}, {"40", 15}, {"50", 5}, {"60", 20}, {"70", 40}, {"80", 6}})},
         {"AmoDist",
          Over(100, ByMonth([](int m) { return Corporate(m) + Structured(m) + Sme(m) + Projects(m); }))},
         {"TopOblgList",
          {{"C1", 25e6},
           {"S1", 20e6},
           {"C2", 15e6},
           {"P1", 15e6},
           {"S2", 10e6},
           {"L1", 6e6},
           {"P2", 5e6},
           {"L2", 4e6}}},
         {"PDDist", Over(100, {{"1", 65}, {"2", 6}, {"4", 29}})},
         {"RatDist", ByRating(100, {{"a", 20}, {"bbb", 25}, {"bb", 20}, {"b", 25}, {"ccc", 10}})}});

    // Both projects share the one sector "pf", so its share is the whole, 1.
    expectSubset("PtflPF", {{"CountryDistrib", Over(20, {{"brazil", 5, "latin america"},
                                                         {"united states", 15, "north america"}})},
                            {"SubSectorDist", {{"pf", 1, "pf"}}},
                            {"WALDist", ByYear(20, {{7, 5}, {10, 15}})},
                            {"BaseRRDist", Over(20, {{"50", 5}, {"70", 15}})},
                            {"AmoDist", Over(20, ByMonth(Projects))},
                            {"TopOblgList", {{"P1", 15e6}, {"P2", 5e6}}},
                            {"RatDist", ByRating(20, {{"bbb", 15}, {"bb", 5}})}});
}

// A deal of projects alone still gets "PtflCorp", but with the recovery timing as its single
// table. The structured and SME subsets are left out altogether.
TEST_F(DistributionsTest, OnlyTheCorporateSubsetIsThereWithoutAssets)
{
    ASSERT_TRUE(calculateStats(Example("project_finance"))) << log();
    EXPECT_THAT(output().childNames("OutPortfolioStats"), ElementsAre("PtflCorp", "PtflAll", "PtflPF"));
    EXPECT_THAT(output().childNames("OutPortfolioStats/PtflCorp"), ElementsAre("RecoveryTimingDist"));
}

TEST_F(DistributionsTest, ADivisorOfZeroGivesZero)
{
    const std::regex notional(R"(ParVal v="\d+")");
    ASSERT_TRUE(calculateStats(std::regex_replace(Example("mixed"), notional, R"(ParVal v="0")"))) << log();
    // Comparing the printed text rules out "nan", "inf" and a negative zero. Each holds for an
    // empty list, so Not(IsEmpty()) is needed to show that there were rows at all.
    EXPECT_THAT(output().texts("OutPortfolioStats/SISPair", "v"), AllOf(Not(IsEmpty()), Each("0.000000")));

    // Short positions add nothing to the total, so it is 0 here too.
    ASSERT_TRUE(calculateStats(std::regex_replace(Example("mixed"), notional, R"(ParVal v="-5")"))) << log();
    // The expected values of the mixed deal have each of these tables divided by the subset's
    // total, which makes them the ones to look at when that total is 0.
    for (const std::string table : {"CountryDistrib", "SubSectorDist", "WALDist", "RatDist", "AmoDist"})
        EXPECT_THAT(output().texts(table + "/SISPair", "v"), AllOf(Not(IsEmpty()), Each("0.000000")))
            << table;
}

} // namespace
} // namespace vkvr::test
