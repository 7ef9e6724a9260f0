#include "adapters/output/Rows.h"

namespace vkvr {

DOMElement& AppendSISPair(DOMElement& table, std::string_view label, double value)
{
    DOMElement& row = AppendElement(table, "SISPair");
    SetAttribute(row, "s", label);
    SetNumberAttribute(row, "v", value);
    return row;
}

void AppendIDDItem(DOMElement& table, std::string_view index, double first, double second)
{
    DOMElement& row = AppendElement(table, "IDDItem");
    SetAttribute(row, "i", index);
    SetNumberAttribute(row, "dfirst", first);
    SetNumberAttribute(row, "dsecond", second);
}

} // namespace vkvr
