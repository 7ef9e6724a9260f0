#pragma once

#include <cstdint>

namespace vkvr {

/// Two multiply-with-carry generators, a xorshift register and a congruential generator, combined.
/// G. Marsaglia, "Random numbers for C: The END?", sci.stat.math, January 1999.
struct Kiss {
    static constexpr std::uint32_t kZMultiplier = 36969;
    static constexpr std::uint32_t kWMultiplier = 18000;
    /// A seed for jcong should lie below this.
    static constexpr std::uint32_t kJcongLimit = 698769069;

    std::uint32_t z = 1;
    std::uint32_t w = 2;
    std::uint32_t jsr = 3;
    std::uint32_t jcong = 4;

    constexpr std::uint32_t next()
    {
        z = kZMultiplier * (z & 0xFFFF) + (z >> 16);
        w = kWMultiplier * (w & 0xFFFF) + (w >> 16);
        jcong = 69069 * jcong + 1234567;
        jsr ^= jsr << 17;
        jsr ^= jsr >> 13;
        jsr ^= jsr << 5;
        return (((z << 16) + w) ^ jcong) + jsr;
    }

    /// Uniform, and never 0 or 1.
    constexpr double nextShare() { return (next() + 0.5) * 0x1p-32; }
};

} // namespace vkvr
