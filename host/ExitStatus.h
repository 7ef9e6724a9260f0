#pragma once

namespace vireo {

inline constexpr int kSuccess = 0;
inline constexpr int kFailure = 1;
inline constexpr int kUsageError = 2;
/// What a shell reports for a program that Ctrl-C ended.
inline constexpr int kInterrupted = 130;

} // namespace vireo
