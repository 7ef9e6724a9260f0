/*
 * Builds the rows as child elements of a table. Both kinds of SISPair share one helper that
 * appends the row and sets its label, and differ only in how the value is set.
 */
#include "adapters/output/Rows.h"

namespace vkvr {
namespace {

DOMElement& AppendLabelledRow(DOMElement& table, std::string_view label)
{
    DOMElement& row = AppendElement(table, "SISPair");
    SetAttribute(row, "s", label);
    return row;
}

} // namespace

// An integer value also ends up in this overload, by conversion to double.
DOMElement& AppendSISPair(DOMElement& table, std::string_view label, double value)
{
    DOMElement& row = AppendLabelledRow(table, label);
    SetNumberAttribute(row, "v", value);
    return row;
}

DOMElement& AppendSISPair(DOMElement& table, std::string_view label, std::string_view value)
{
    DOMElement& row = AppendLabelledRow(table, label);
    SetAttribute(row, "v", value);
    return row;
}

// The index is text, so a caller with a number must format it first.
void AppendIDDItem(DOMElement& table, std::string_view index, double first, double second)
{
    DOMElement& row = AppendElement(table, "IDDItem");
    SetAttribute(row, "i", index);
    SetNumberAttribute(row, "dfirst", first);
    SetNumberAttribute(row, "dsecond", second);
}

} // namespace vkvr
