/*
 * Produces the inputs of a cash-flow model: rates by scenario, the timing of recoveries and
 * defaults, and prepayments. CashflowProfileOf draws a small profile from the portfolio, and
 * WriteCashflowModelInputs later combines it with the risk table, so the portfolio itself is not
 * needed for the writing. The scenarios are built once and shared by the lists keyed by rating
 * label. WriteCashflowTable stands apart and writes a table of columns computed elsewhere.
 */
#include "adapters/output/CashflowInputs.h"

#include "adapters/output/Rows.h"
#include "datamodel/RecoveryTiming.h"
#include "platform/Log.h"
#include "staticdata/StaticDataManager.h"
#include "utils/LookupResult.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

namespace vkvr {
namespace {

// Both shares must be exceeded, not just reached: a corporate share of exactly 0.8 gives no
// profile.
constexpr double kMainlyCorporate = 0.8;
constexpr double kMainlyOneCountry = 0.5;
constexpr int kRecoverySteps = 5;
constexpr int kWalKeyPerYear = 10;
constexpr int kShortestWalKey = 10;
constexpr int kLongestWalKey = 120;

struct TimingStress {
    std::string_view element;
    std::string_view table;
};

constexpr TimingStress kTimingStresses[] = {{"CFIn_DTVStress", table::kDefaultFrontTiming},
                                            {"CFIn_DTVStress1", table::kDefaultMidTiming},
                                            {"CFIn_DTVStress2", table::kDefaultBackTiming}};

/// By upper-case label. The lists run in this order, which is that of the texts and not of the ratings.
using Scenarios = NameMap<RiskRow>;

// The row of sure defaults is left out because it is no rating scenario.
Scenarios ScenariosOf(const RiskTable& risks)
{
    Scenarios scenarios;
    for (const RiskRow& row : risks.rows)
        if (row.label != kSureDefaultsLabel)
            scenarios.emplace(ToUpper(row.label), row);
    return scenarios;
}

/// No default is taken to cure.
void WriteCureRateTiering(DOMElement& group, const Scenarios& scenarios)
{
    // The four lists are created before the loop, which fixes their order in the document and lets
    // one pass fill them all with the same labels.
    DOMElement& defaultRates = AppendElement(group, "CFIn_InputRDR");
    DOMElement& recoveryRates = AppendElement(group, "CFIn_InputRRR");
    DOMElement& cureRates = AppendElement(group, "CFIn_CRTiers");
    DOMElement& defaultRatesAfterCures = AppendElement(group, "CFIn_CuredRDR");
    for (const auto& [label, row] : scenarios) {
        AppendSISPair(defaultRates, label, row.defaultRate);
        AppendSISPair(recoveryRates, label, row.recoveryRate);
        AppendSISPair(cureRates, label, 0.0);
        // With a cure rate of 0, the rate after cures equals the input rate. A cure rate other
        // than 0 would have to be applied here as well.
        AppendSISPair(defaultRatesAfterCures, label, row.defaultRate);
    }
}

/// All of a recovery comes in the first step.
void WriteRecoveryVector(DOMElement& group, const Scenarios& scenarios, const NamedShare& country)
{
    // The largest country must be the United States and also hold more than half; at exactly 0.5
    // the other timing is used.
    const bool unitedStates = country.share > kMainlyOneCountry && country.name == word::kUnitedStates;
    RecoveryTiming timing;
    DOMElement& months = AppendElement(group, "CFIn_Time");
    DOMElement& shares = AppendElement(group, "CFIn_WARR");
    for (int step = 0; step < kRecoverySteps; ++step) {
        for (const auto& [label, row] : scenarios) {
            SetNumberAttribute(AppendSISPair(shares, label, step == 0 ? 1.0 : 0.0), "ss", step);
            // A label without a month gets no entry in this list, though its share for the step
            // has been written.
            if (const std::optional<int> month = timing.month(unitedStates, label))
                SetNumberAttribute(AppendSISPair(months, label, IntToString(*month)), "ss", step);
        }
    }
}

void WriteDefaultTimingVector(DOMElement& group, int walKey)
{
    // Keeps the key within 10 to 120, so a life under one year uses key 10 and one of 13 years
    // uses 120.
    const int key = std::clamp(walKey, kShortestWalKey, kLongestWalKey);
    for (const TimingStress& stress : kTimingStresses) {
        const auto& rows = StaticDataManager::instance().GetIntVecDoublePairs(stress.table);
        const DoubleVector shares = GetMapValue(key, rows, true).value;
        // The warning does not end the loop: the element is still appended, only without pairs,
        // and the other stresses follow.
        if (shares.empty())
            VKVR_LOG(LM_WARNING,
                     "%M %I(%t) Table %s has no value for '%d'; that default timing is left empty.\n",
                     std::string(stress.table).c_str(), key);
        DOMElement& list = AppendElement(group, stress.element);
        for (int position = 0; const double share : shares)
            AppendSISPair(list, IntToString(position++), share);
    }
}

// Each scenario gets an explicit 0 rather than being left out.
void WritePrepayments(DOMElement& list, const Scenarios& scenarios)
{
    for (const auto& [label, row] : scenarios)
        AppendSISPair(list, label, 0.0);
}

void AppendCell(DOMElement& table, int column, int row, double value)
{
    DOMElement& cell = AppendElement(table, "IIDItem");
    SetAttribute(cell, "c", IntToString(column));
    SetAttribute(cell, "r", IntToString(row));
    SetNumberAttribute(cell, "v", value);
}

} // namespace

std::optional<CashflowProfile> CashflowProfileOf(const Portfolio& portfolio)
{
    const double corporateShare =
        Share(portfolio.notionalByAssetType(AssetFamily::Corporate), portfolio.totalNotional());
    // Returns before the average life is used; callers must be ready for no profile.
    if (corporateShare <= kMainlyCorporate)
        return std::nullopt;
    // Rounds the life to half years; the integer division below then drops an odd half. A life of
    // 66 months is 11 half years, so 5 whole years and key 50; 70 months round to 12 half years
    // and give key 60.
    const int halfYears = RoundToInt(portfolio.weightedAverageLife() * (1.0 / kMonthsPerYear) * 2.0);
    return CashflowProfile{.walKey = kWalKeyPerYear * (halfYears / 2),
                           .largestCorporateCountry = portfolio.largestCountry(AssetFamily::Corporate)};
}

void WriteCashflowModelInputs(DOMElement& section, const RiskTable& risks, const CashflowProfile& profile)
{
    // Appending a node that is already in the tree moves it instead of copying it. The section
    // must therefore have a parent.
    section.getParentNode()->appendChild(&section);
    const Scenarios scenarios = ScenariosOf(risks);
    WriteCureRateTiering(AppendElement(section, "CFIn_CureRateTiering"), scenarios);
    WriteRecoveryVector(AppendElement(section, "CFIn_RecoveryVector"), scenarios,
                        profile.largestCorporateCountry);
    WriteDefaultTimingVector(AppendElement(section, "CFIn_DefaultTimingVector"), profile.walKey);
    WritePrepayments(AppendElement(section, "CFIn_PrepaymentsHigh"), scenarios);
}

void WriteCashflowTable(DOMElement& section, std::string_view name, const DblVecDoublePairs& columns)
{
    DOMElement& table = ResetChildElement(section, name);
    // Columns are numbered from 0 in the order of the keys, and a column's values start in row 1.
    // A first column with key 30 and two rates fills rows 0, 1 and 2 of column 0.
    for (int column = 0; const auto& [key, values] : columns) {
        AppendCell(table, column, 0, key);
        for (int row = 1; const double value : values)
            AppendCell(table, column, row++, value);
        ++column;
    }
}

} // namespace vkvr
