/*
 * Looks up entries in the name and number tables and returns either a copy of the value or an
 * error that names the missing key. FindEntry does the search without copying, and the functions
 * here turn its null into a LookupResult.
 */
#include "utils/LookupResult.h"

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

template <class Value>
LookupResult<Value> CopyEntry(std::string_view key, const NameMap<Value>& map)
{
    if (const Value* value = FindEntry(map, key))
        return {*value};
    return EntryNotFound<Value>(key);
}

} // namespace

LookupResult<std::string> FindStringEntry(std::string_view key, const NameStringPairs& map)
{
    return CopyEntry(key, map);
}

LookupResult<DoubleVector> FindVectorEntry(std::string_view key, const NameVecDoublePairs& map)
{
    return CopyEntry(key, map);
}

LookupResult<double> FindNestedEntry(std::string_view outerKey, std::string_view innerKey,
                                     const NameMapStrDouble& map)
{
    // An outer key that is missing ends the search, so the inner key is named only when its map
    // exists.
    if (const NameDoublePairs* inner = FindEntry(map, outerKey))
        return CopyEntry(innerKey, *inner);
    return EntryNotFound<double>(outerKey);
}

LookupResult<DoubleVector> GetMapValue(int key, const IntVecDoublePairs& map, bool report)
{
    if (const DoubleVector* row = FindEntry(map, key))
        return {*row};
    // Without `report` the result has no error, so found() is true and the caller must look at the
    // row itself to see that it is empty.
    return report ? EntryNotFound<DoubleVector>(IntToString(key)) : LookupResult<DoubleVector>{};
}

LookupResult<std::string> TranslateEntry(const LookupResult<std::string>& entry, const NameStringPairs& table)
{
    // The table is searched with the text exactly as the deal gives it; case and blanks are evened
    // out only in the result.
    if (const std::string* translation = FindEntry(table, entry.value))
        return {Normalize(*translation)};
    return NormalizeEntryValue(entry);
}

LookupResult<std::string> NormalizeEntryValue(LookupResult<std::string> entry)
{
    // The error is left alone, so a missing entry stays missing.
    entry.value = Normalize(entry.value);
    return entry;
}

} // namespace vkvr
