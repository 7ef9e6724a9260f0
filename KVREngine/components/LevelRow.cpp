/*
 * Finds a row once, at construction, and keeps a pointer into the table, which must therefore
 * outlive the LevelRow; levels() then copies the values out.
 */
#include "components/LevelRow.h"

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {

// key_ is declared before values_, so it already holds the moved text when the look-up reads it.
LevelRow::LevelRow(std::string_view tableName, const NameVecDoublePairs& table, std::string key)
    : tableName_(tableName), key_(std::move(key)), values_(FindEntry(table, key_))
{}

LevelRow::LevelRow(std::string_view tableName, const IntVecDoublePairs& table, int key)
    : tableName_(tableName), key_(IntToString(key)), values_(FindEntry(table, key))
{}

LookupResult<LevelVector> LevelRow::levels() const
{
    if (!exists())
        return {.error = Concat({"Table ", tableName_, " has no row '", key_, "'."})};
    if (values_->size() < kRatingLevels)
        return {.error = Concat({"Table ", tableName_, " has only ", IntToString(std::ssize(*values_)),
                                 " of 18 values in row '", key_, "'."})};
    LookupResult<LevelVector> result;
    std::copy_n(values_->begin(), kRatingLevels, result.value.begin());
    return result;
}

} // namespace vkvr
