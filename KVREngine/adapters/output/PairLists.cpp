#include "adapters/output/PairLists.h"

#include "utils/Numbers.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

constexpr std::string_view kPair = "Pair";

} // namespace

void WritePairList(DOMElement& list, std::span<const double> values, int firstIndex)
{
    for (int index = firstIndex; const double value : values) {
        DOMElement& pair = AppendElement(list, kPair);
        SetAttribute(pair, "i", IntToString(index++));
        SetNumberAttribute(pair, "v", value);
    }
}

std::vector<double> ReadPairValues(const DOMElement* list)
{
    return ReadNumberAttributes(GetElementsByTagName(list, kPair), "v");
}

} // namespace vkvr
