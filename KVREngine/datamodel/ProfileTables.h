#pragma once

#include "utils/TableTypes.h"

#include <string_view>

/// Tables for the output, column by column: from the name of an entry, such as "RATING_VALUE", to its rows by
/// row key. The entries of one table share their row keys.
namespace vkvr {

using ValueTables = NameMap<std::map<int, double>>;
using LabelTables = NameMap<std::map<int, std::string>>;

/// The entries of the portfolio's recovery-timing table.
namespace entry {
inline constexpr std::string_view kRecoveryMonth = "RECOVERY_TABLE_MONTH";
inline constexpr std::string_view kRecoveryRating = "RECOVERY_TABLE_RATING";
inline constexpr std::string_view kRecoveryShare = "RECOVERY_TABLE_PRCT";
} // namespace entry

} // namespace vkvr
