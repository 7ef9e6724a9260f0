#pragma once

#include "utils/LookupResult.h"
#include "xml/ElementIndex.h"

#include <map>
#include <string>
#include <vector>

/// A value in a deal is the attribute "v" of the only element of its name below the element being read:
/// <ParVal v="1000000"/>. A key that is absent, empty, repeated or unreadable counts as missing. The last two
/// drop something the user wrote, so they also leave a warning in the log.
namespace vkvr {

/// T is std::string, int or double.
template <class T>
LookupResult<T> GetElementValue(const ElementIndex& scope, std::string_view key);

/// The node's own attribute. T is std::string, unsigned or double.
template <class T>
LookupResult<T> GetAttribute(const DOMNode* node, std::string_view name);

/// That attribute of each element, in their order. An element without such a number is passed over.
std::vector<double> ReadNumberAttributes(const Elements& elements, std::string_view name);

/// The children <... i="index" v="value"/> of the element `key`, laid out by index with 0 in the gaps.
/// Missing unless an index above 0 occurs. Throws an InputError for an absurd index.
LookupResult<std::vector<double>> ReadIndexedVector(const ElementIndex& scope, std::string_view key);

/// The same children as a map; those that lack "i" or "v" are passed over. Missing when none is left.
/// Its indices may be ids, so only one that overflows an int is an InputError.
LookupResult<std::map<int, double>> ReadIndexedMap(const ElementIndex& scope, std::string_view key);

} // namespace vkvr
