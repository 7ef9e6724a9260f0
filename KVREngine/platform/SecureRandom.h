#pragma once

#include <cstdint>

namespace vkvr {

/// One word from the operating system's secure generator; 0, with an error in the log, when that fails.
std::uint32_t SecureRandomSeed();

} // namespace vkvr
