#pragma once

#include "xml/Dom.h"

#include <span>

/// Lists of numbers, as elements <Pair i="index" v="value"/>.
namespace vkvr {

/// Appends one pair per value.
void WritePairList(DOMElement& list, std::span<const double> values, int firstIndex = 0);

/// The values of all pairs below the element, in document order. A pair without a number is passed over.
std::vector<double> ReadPairValues(const DOMElement* list);

} // namespace vkvr
