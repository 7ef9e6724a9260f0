#pragma once

namespace vkvr {

/// A full run writes the portfolio's statistics and then simulates it.
enum class RunKind { StatisticsOnly, Full };

} // namespace vkvr
