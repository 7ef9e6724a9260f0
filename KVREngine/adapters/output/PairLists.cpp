/*
 * Writes numbers as indexed pairs and reads them back by document order.
 */
#include "adapters/output/PairLists.h"

#include "utils/Numbers.h"
#include "xml/ElementRows.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

constexpr std::string_view kPair = "Pair";

} // namespace

void WritePairList(DOMElement& list, std::span<const double> values, int firstIndex)
{
    ElementRows pairs(kPair, {"i", "v"});
    // With a first index of 1, three values get the indices 1, 2 and 3.
    for (int index = firstIndex; const double value : values)
        pairs.add({IntToString(index++), NumberAttributeText(kPair, "v", value)});
    pairs.appendTo(list);
}

std::vector<double> ReadPairValues(const DOMElement* list)
{
    // The index "i" is not consulted, so reordered pairs give reordered values.
    return ReadNumberAttributes(GetElementsByTagName(list, kPair), "v");
}

} // namespace vkvr
