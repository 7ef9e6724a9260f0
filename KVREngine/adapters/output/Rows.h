#pragma once

#include "xml/Dom.h"

/// The rows of the output's tables. Each is appended as the table's last child.
namespace vkvr {

/// A label "s" and a value "v". The row is returned for the sake of a second label, "ss".
DOMElement& AppendSISPair(DOMElement& table, std::string_view label, double value);
DOMElement& AppendSISPair(DOMElement& table, std::string_view label, std::string_view value);

/// An index "i" and two values, "dfirst" and "dsecond".
void AppendIDDItem(DOMElement& table, std::string_view index, double first, double second);

} // namespace vkvr
