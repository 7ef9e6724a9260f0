/*
 * Writes the distribution tables of a portfolio subset by joining separate tables of labels and
 * values on their common keys. The label table leads: it sets the order of the rows, and a label
 * without its values is dropped.
 */
#include "adapters/output/Distributions.h"

#include "adapters/output/Rows.h"
#include "utils/LookupResult.h"
#include "utils/Numbers.h"

namespace vkvr {

void WriteDistribution(DOMElement& subset, const Distribution& distribution, const ProfileTables& tables)
{
    DOMElement& table = AppendElement(subset, distribution.name);
    const auto values = GetMapOrEmpty(distribution.value, tables.values);
    const auto secondLabels = GetMapOrEmpty(distribution.secondLabel, tables.labels);
    // A key found only among the values never appears, as the loop runs over the labels.
    for (const auto& [key, label] : GetMapOrEmpty(distribution.label, tables.labels)) {
        if (!values.contains(key))
            continue;
        DOMElement& row = AppendSISPair(table, label, values.at(key));
        // The second label is optional; without it the row stays, just without "ss".
        if (secondLabels.contains(key))
            SetAttribute(row, "ss", secondLabels.at(key));
    }
}

void WriteTwoKeyDistribution(DOMElement& subset, const TwoKeyDistribution& distribution,
                             const ProfileTables& tables)
{
    DOMElement& table = AppendElement(subset, distribution.name);
    const auto first = GetMapOrEmpty(distribution.firstValue, tables.values);
    const auto second = GetMapOrEmpty(distribution.secondValue, tables.values);
    for (const auto& [key, label] : GetMapOrEmpty(distribution.label, tables.labels))
        if (first.contains(key) && second.contains(key))
            AppendIDDItem(table, label, first.at(key), second.at(key));
}

void WriteInterestRateBuckets(DOMElement& subset, const std::vector<RateShare>& buckets,
                              std::string_view rateBasis)
{
    // The parent is looked up before it is created, so floating and fixed buckets of a subset
    // share one.
    DOMElement& table =
        AppendElement(FindOrAppendChild(subset, "CFI_OutPortfolioIRBuckets"),
                      rateBasis == word::kFloating ? "CFI_FloatingBuckets" : "CFI_FixedBuckets");
    for (int number = 1; const auto& [averageRate, share] : buckets)
        AppendIDDItem(table, IntToString(number++), averageRate, share);
}

} // namespace vkvr
