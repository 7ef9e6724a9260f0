#pragma once

#include "utils/LookupResult.h"
#include "utils/RatingLevels.h"

#include <string>
#include <string_view>

namespace vkvr {

/// A look-up in a reference table whose rows hold one value per rating level. It remembers where it looked,
/// so that a complaint can name table and key.
class LevelRow {
public:
    LevelRow(std::string_view tableName, const NameVecDoublePairs& table, std::string key);
    LevelRow(std::string_view tableName, const IntVecDoublePairs& table, int key);

    bool exists() const { return values_ != nullptr; }
    const std::string& key() const { return key_; }

    /// The first 18 values; an error when the row is missing or shorter.
    LookupResult<LevelVector> levels() const;

private:
    std::string_view tableName_;
    std::string key_;
    const DoubleVector* values_;
};

} // namespace vkvr
