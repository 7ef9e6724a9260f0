#pragma once

#include "math/random/Kiss.h"

#include <array>
#include <cstddef>

namespace vkvr {

/// Also the largest number of tasks that draw different numbers.
inline constexpr std::size_t kStockSeedSets = 100;

/// Task k of every run starts from set k, so changing a set changes results.
const std::array<Kiss, kStockSeedSets>& StockSeeds();

} // namespace vkvr
