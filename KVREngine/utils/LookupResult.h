#pragma once

#include "utils/TableTypes.h"

#include <string>
#include <string_view>

namespace vkvr {

/// A value, or the reason why there is none; the value is then empty or zero.
template <class T>
struct LookupResult {
    T value{};
    std::string error{};

    bool found() const { return error.empty(); }
    T valueOr(T fallback) const { return found() ? value : fallback; }
};

template <class T>
LookupResult<T> EntryNotFound(std::string_view key)
{
    return {.error = std::string("Entry '").append(key).append("' not found in map")};
}

/// The entry of a map, or null; nothing is copied.
template <class Map, class Key>
const typename Map::mapped_type* FindEntry(const Map& map, const Key& key)
{
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

/// A copy of the inner map under the key, or an empty one.
template <class Inner>
Inner GetMapOrEmpty(std::string_view key, const NameMap<Inner>& map)
{
    const Inner* inner = FindEntry(map, key);
    return inner != nullptr ? *inner : Inner{};
}

LookupResult<std::string> FindStringEntry(std::string_view key, const NameStringPairs& map);
LookupResult<DoubleVector> FindVectorEntry(std::string_view key, const NameVecDoublePairs& map);

/// The error names the first of the two keys that is missing.
LookupResult<double> FindNestedEntry(std::string_view outerKey, std::string_view innerKey,
                                     const NameMapStrDouble& map);

/// A missing row is empty, and an error only when `report` is set.
LookupResult<DoubleVector> GetMapValue(int key, const IntVecDoublePairs& map, bool report);

/// A text of the deal in the model's words: the table's entry for it if there is one, otherwise the text
/// itself; trimmed and lower-cased either way.
LookupResult<std::string> TranslateEntry(const LookupResult<std::string>& entry,
                                         const NameStringPairs& table);

/// The same result with its value trimmed and lower-cased.
LookupResult<std::string> NormalizeEntryValue(LookupResult<std::string> entry);

} // namespace vkvr
