#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vkvr {

/// The candidate that a typing slip most likely turned into the name: the fewest letters inserted, removed,
/// changed or swapped, ignoring case, and at most a third of the name's letters (one for a short name).
/// Empty when none is that close.
std::string NearestName(std::string_view name, const std::vector<std::string>& candidates);

} // namespace vkvr
