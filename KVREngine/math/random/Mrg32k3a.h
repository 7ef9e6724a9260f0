#pragma once

#include <array>
#include <cstdint>

namespace vkvr {

/// Two recurrences of order three, combined. P. L'Ecuyer, "Good Parameters and Implementations for Combined
/// Multiple Recursive Random Number Generators", Operations Research 47(1), 1999; the jumps are those of
/// P. L'Ecuyer, R. Simard, E. J. Chen and W. D. Kelton, "An Object-Oriented Random-Number Package with Many
/// Long Streams and Substreams", Operations Research 50(6), 2002.
struct Mrg32k3a {
    static constexpr std::array<std::uint32_t, 2> kModuli{4294967087, 4294944443};
    static constexpr std::size_t kOrder = 3;

    /// The last values of one recurrence, oldest first: below its modulus, and not all 0.
    using History = std::array<std::uint64_t, kOrder>;

    std::array<History, 2> state{{{12345, 12345, 12345}, {12345, 12345, 12345}}};

    /// Never 0 or 1.
    double next();

    /// Backwards for a negative count.
    void advance(int steps);

    /// By 2^exponent steps; for a negative exponent, backwards by 2^-exponent.
    void advanceByPowerOfTwo(int exponent);
};

} // namespace vkvr
