/*
 * Reads the rows of table elements into lists and maps keyed by name. Correlation tables depend on
 * each other by position: a row's "m" points into the names passed in, so the table of the parents
 * has to be read first.
 */
#include "xml/TableReaders.h"

#include "utils/AssetKinds.h"
#include "utils/Text.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

constexpr std::pair<std::string_view, AssetFamily> kUpliftAttributes[] = {
    {"cv", AssetFamily::Corporate},
    {"av", AssetFamily::StructuredFinance},
    {"sv", AssetFamily::CorporateSme},
    {"pv", AssetFamily::ProjectFinance},
};

} // namespace

CorrelationTable ReadCorrelationTable(const DOMElement* table, const StrVector& parentNames)
{
    CorrelationTable result;
    for (const DOMElement* row : GetElementsByTagName(table, "CEL")) {
        const auto text = GetAttribute<std::string>(row, "s");
        // A row without a name takes no place in the list, so the rows after it move up by one.
        if (!text.found())
            continue;
        const std::string& name = result.names.emplace_back(Normalize(text.value));

        const unsigned parentPosition = GetAttribute<unsigned>(row, "m").value;
        // Positions count from 1: "m" of 2 takes parentNames[1], while 0 or a number past the end
        // adds no parent.
        if (parentPosition >= 1 && parentPosition <= parentNames.size())
            result.parents[name] = parentNames[parentPosition - 1];

        for (const auto& [attribute, family] : kUpliftAttributes)
            if (const auto uplift = GetAttribute<double>(row, attribute); uplift.found())
                result.uplifts[std::string(AssetTypeInterfaceKey(family))][name] = uplift.value;
    }
    return result;
}

NameStringPairs ReadStringMap(const DOMElement* table)
{
    NameStringPairs map;
    for (const DOMElement* row : GetElementsByTagName(table, "pSS"))
        map[GetAttribute<std::string>(row, "s1").value] =
            Normalize(GetAttribute<std::string>(row, "s2").value);
    return map;
}

NameDoublePairs ReadNumberMap(const DOMElement* table)
{
    NameDoublePairs map;
    for (const DOMElement* row : GetElementsByTagName(table, "pSD"))
        map[GetAttribute<std::string>(row, "s").value] = GetAttribute<double>(row, "d").value;
    return map;
}

} // namespace vkvr
