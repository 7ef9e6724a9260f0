#pragma once

#include <array>
#include <cstddef>

namespace vkvr {

/// Recoveries and losses are stated for 18 scenarios of falling severity, "aaa" (level 0) to "ccc" (17).
inline constexpr std::size_t kRatingLevels = 18;

/// One value per rating level.
using LevelVector = std::array<double, kRatingLevels>;

/// Positions on the rating scale; those up to kCCC are rating levels too.
namespace rating {
inline constexpr int kAAA = 0;
inline constexpr int kAA = 2;
inline constexpr int kA = 5;
inline constexpr int kBBB = 8;
inline constexpr int kBB = 11;
inline constexpr int kB = 14;
inline constexpr int kCCCPlus = 16;
inline constexpr int kCCC = 17;
inline constexpr int kCCCMinus = 18;
inline constexpr int kCC = 19;
inline constexpr int kC = 20;
inline constexpr int kDefault = 21;
inline constexpr int kBlank = 22;
inline constexpr int kNone = 23;
inline constexpr int kScaleSize = 24;
inline constexpr int kNotOnScale = -1;
} // namespace rating

} // namespace vkvr
