#pragma once

#include "utils/TableTypes.h"

#include <optional>
#include <string_view>

namespace vkvr {

/// How long a corporate recovery takes, by rating scenario, in the United States and elsewhere.
class RecoveryTiming {
public:
    /// Fetches the reference table.
    RecoveryTiming();

    /// Months from the default. Nothing when the table lacks the row, with one warning per key.
    std::optional<int> month(bool unitedStates, std::string_view ratingLabel);

private:
    const NameVecDoublePairs& table_;
    NameMap<std::optional<int>> known_;
};

} // namespace vkvr
