#pragma once

#include "math/random/Kiss.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>

namespace vkvr {

/// The normal density covered by 128 strips of equal area; strip 0 is the base, and includes the tail.
/// G. Marsaglia and W. W. Tsang, "The Ziggurat Method for Generating Random Variables", Journal of
/// Statistical Software 5(8), 2000.
class Ziggurat {
public:
    static constexpr std::size_t kStrips = 128;

    /// The tables depend on no seed, so all generators read the same ones.
    static const Ziggurat& shared();

    /// A signed word names a point: its low bits choose the strip, its value the place along it.
    static std::size_t stripOf(std::int32_t word) { return static_cast<std::uint32_t>(word) % kStrips; }
    double abscissa(std::int32_t word) const { return word * wn[stripOf(word)]; }

    /// True for the 97 % of points that lie under the density at any height within their strip.
    bool isInCore(std::int32_t word) const { return magnitude(word) < kn[stripOf(word)]; }

    /// For a point outside the core of a strip above the base, at that share of the strip's height.
    bool isUnderDensity(std::int32_t word, double heightShare) const;

    std::array<std::uint32_t, kStrips> kn{}; ///< The width of the core, in units of wn.
    std::array<double, kStrips> wn{};        ///< The width of the strip, divided by 2^31.
    std::array<double, kStrips> fn{};        ///< The density at that width, scaled to a peak of 1.

private:
    /// The diagonal of the part of a strip outside its core, in shares of the strip's height.
    struct Chord {
        double slope;
        double largestGap; ///< To the density.
    };

    Ziggurat();

    /// Unsigned, because the lowest word has no signed magnitude.
    static std::uint32_t magnitude(std::int32_t word)
    {
        const auto bits = static_cast<std::uint32_t>(word);
        return word < 0 ? -bits : bits;
    }

    std::array<Chord, kStrips> chords_{};
};

/// Uniform variates from KISS, and normal ones from the ziggurat fed with it.
class RNG {
public:
    explicit RNG(Kiss state = {}) : kiss_(state) {}

    /// Both ends can occur.
    double uniform(double a, double b)
    {
        return a + (b - a) * kiss_.next() / std::numeric_limits<std::uint32_t>::max();
    }

    double standardNormal()
    {
        double value = 0.0;
        fillStandardNormals({&value, 1});
        return value;
    }

    /// The hottest loop of a simulation. It works on a copy of the state, which can stay in registers.
    void fillStandardNormals(std::span<double> normals)
    {
        const Ziggurat& ziggurat = *ziggurat_;
        Kiss kiss = kiss_;
        for (double& value : normals)
            value = draw(ziggurat, kiss);
        kiss_ = kiss;
    }

private:
    double draw(const Ziggurat& ziggurat, Kiss& kiss)
    {
        for (;;) {
            const auto word = static_cast<std::int32_t>(kiss.next());
            if (ziggurat.isInCore(word)) [[likely]]
                return ziggurat.abscissa(word);
            if (Ziggurat::stripOf(word) == 0) [[unlikely]] {
                kiss_ = kiss;
                const double magnitude = tailMagnitude();
                kiss = kiss_;
                return word > 0 ? magnitude : -magnitude;
            }
            if (ziggurat.isUnderDensity(word, kiss.nextShare()))
                return ziggurat.abscissa(word);
        }
    }

    double tailMagnitude();

    Kiss kiss_;
    const Ziggurat* ziggurat_ = &Ziggurat::shared();
};

} // namespace vkvr
