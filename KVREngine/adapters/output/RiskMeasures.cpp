/*
 * Puts the risk table into the document and into the CSV summary, once as given and once with the
 * foreclosed assets that IncludingForeclosed adds. Both outputs are made from the same rows, so
 * they hold the same rates. The two readers at the end fetch columns back from a written section.
 */
#include "adapters/output/RiskMeasures.h"

#include "utils/Text.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

// Shared by the writer and the readers below, which would miss the column if only one side changed
// its name.
constexpr std::string_view kDefaultRate = "RDR";
constexpr std::string_view kRecoveryRate = "RRR";

void WriteRatingScenario(DOMElement& section, const RiskRow& row, double ciAttribute)
{
    DOMElement& scenario = AppendElement(section, "RatScenOut");
    // Upper case is for the document only: "mean" becomes "MEAN" here but stays "mean" in the
    // summary.
    SetAttribute(scenario, "Rat", ToUpper(row.label));
    SetNumberAttribute(scenario, "CI", ciAttribute);
    SetNumberAttribute(scenario, kDefaultRate, row.defaultRate);
    SetNumberAttribute(scenario, kRecoveryRate, row.recoveryRate);
    SetNumberAttribute(scenario, "RLR", row.lossRate);
}

void WriteValueElement(DOMElement& section, double notional)
{
    SetNumberAttribute(AppendElement(section, "Notional"), "v", notional);
}

std::string SummaryLines(std::string_view inputName, std::string_view header, const RiskTable& table)
{
    // A block is the input name, the header and one line for each row. The CILevel column is 0 for
    // the mean and the sure defaults, as TabulateRiskMeasures sets no confidence for them.
    std::string lines = Concat({inputName, "\n", header, "\n"});
    for (const RiskRow& row : table.rows) {
        lines += row.label;
        for (const double figure : {row.confidence, row.defaultRate, row.recoveryRate, row.lossRate})
            lines += Concat({",", DoubleToGeneralString(figure)});
        lines += "\n";
    }
    return lines;
}

} // namespace

std::string WriteRiskMeasures(const ResultSections& sections, const RiskTable& table,
                              const ForeclosedAssets& foreclosed, std::string_view inputName)
{
    for (const RiskRow& row : table.rows)
        WriteRatingScenario(*sections.riskMeasures, row, row.confidence);
    WriteValueElement(*sections.riskMeasures, table.notional);

    // In this section "CI" is no confidence level, but what the foreclosed assets recover.
    const RiskTable combined = IncludingForeclosed(table, foreclosed);
    // The level, not the row's position, selects the recoveries. The sure defaults use index
    // kRatingLevels, for which lossByLevel has one extra slot.
    for (const RiskRow& row : combined.rows)
        WriteRatingScenario(*sections.foreclosedRiskMeasures, row, foreclosed.recoveryRate(row.level));
    WriteValueElement(*sections.foreclosedRiskMeasures, combined.notional);

    // The document has taken every figure of the summary, so none is nan or inf.
    return SummaryLines(inputName, "Rating,CILevel,RDR,RRR,RLR", table) +
           SummaryLines(inputName, "Rating,CILevel,RDR,RRR,RLR (Including Foreclosed Assets)", combined);
}

DoubleVector ReadRiskMeasureRdr(const DOMElement* section)
{
    return ReadNumberAttributes(GetChildElements(section), kDefaultRate);
}

DoubleVector ReadRiskMeasureRrr(const DOMElement* section)
{
    return ReadNumberAttributes(GetChildElements(section), kRecoveryRate);
}

} // namespace vkvr
