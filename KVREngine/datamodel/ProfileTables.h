#pragma once

#include "utils/TableTypes.h"

/// Tables for the output, column by column: from the name of an entry, such as "RATING_VALUE", to its rows by
/// row key. The entries of one table share their row keys.
namespace vkvr {

using ValueTables = NameMap<std::map<int, double>>;
using LabelTables = NameMap<std::map<int, std::string>>;

} // namespace vkvr
