#pragma once

#include "utils/TableTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace vkvr {

/// The fields of one data line, taken from left to right. There is no quoting and no empty field: a run of
/// commas is one separator.
class CsvRow {
public:
    explicit CsvRow(std::string_view line);

    std::size_t fieldsLeft() const { return fields_.size() - next_; }

    /// Trimmed and lower-cased.
    std::string NextToken();

    // A field that does not start with a number reads as 0.
    double NextNumber();
    int NextInteger();
    DoubleVector NextNumbers();

    /// True once a field was read as 0 for want of a number.
    bool lackedNumber() const { return lackedNumber_; }

private:
    std::vector<std::string_view> fields_;
    std::size_t next_ = 0;
    bool lackedNumber_ = false;
};

} // namespace vkvr
