/*
 * Draws uniform and normal numbers from streams cut out of one long MRG32k3a sequence. A state
 * shared by all generators holds the start of the next stream: construction copies it and moves it
 * on, and seeding replaces it. Seeds must therefore be set before the generators that are to use
 * them are created. From then on a generator works on its own copy, which draws and offsets move.
 */
#include "math/random/RNG_LecuyerWrapper.h"

#include "platform/Log.h"
#include "platform/SecureRandom.h"
#include "utils/Numbers.h"

#include <cmath>
#include <iostream>
#include <utility>

namespace vkvr {
namespace {

constexpr int kSeedCount = 6;
constexpr int kStreamLengthExponent = 127;

Mrg32k3a nextStream;

// Seeds 0 to 2 belong to the first component and 3 to 5 to the second: index 4 gives 4 / 3 = 1,
// the second modulus.
std::uint32_t ModulusOfSeed(std::size_t index)
{
    return Mrg32k3a::kModuli[index / Mrg32k3a::kOrder];
}

/// Empty when the values are a valid state.
std::string SeedProblem(const Seeds& values)
{
    for (unsigned i = 0; i < kSeedCount; ++i)
        if (values[i] >= ModulusOfSeed(i))
            return "ERROR: Seed[" + IntToString(i) + "] >= " + IntToString(ModulusOfSeed(i)) +
                   ", Seed is not set.\n";
    // Each component is a linear recurrence, so one that starts with three zeros would yield zeros
    // for ever.
    if (values[0] == 0 && values[1] == 0 && values[2] == 0)
        return "ERROR: First 3 seeds = 0.\n";
    if (values[3] == 0 && values[4] == 0 && values[5] == 0)
        return "ERROR: Last 3 seeds = 0.\n";
    return {};
}

} // namespace

RNG_LecuyerWrapper::RNG_LecuyerWrapper() : stream_(nextStream)
{
    // The copy is taken before this step, so three generators made in a row start 0, 2^127 and
    // 2^128 steps along.
    nextStream.advanceByPowerOfTwo(kStreamLengthExponent);
}

void RNG_LecuyerWrapper::seed(const Seeds& values)
{
    if (values.size() < kSeedCount)
        throw std::out_of_range("MRG32k3a needs six seeds");
    if (values.size() > kSeedCount)
        VKVR_LOG(
            LM_WARNING,
            "%M %I [ RNG_LecuyerWrapper ] Using first %d elements of seeding parameters [%d] [%d] [%d] [%d] [%d] [%d]\n",
            kSeedCount, values[0], values[1], values[2], values[3], values[4], values[5]);

    if (const std::string problem = SeedProblem(values); !problem.empty()) {
        constexpr const char* kFrame = "****************************************\n";
        std::cerr << kFrame << problem << kFrame << '\n';
        VKVR_LOG(LM_ERROR,
                 "%M %I [ RNG_LecuyerWrapper ] Seed failed - invalid seeds [%d] [%d] [%d] [%d] [%d] [%d] \n",
                 values[0], values[1], values[2], values[3], values[4], values[5]);
        // Rejected seeds leave nextStream as it was, and the next generator starts as if there had
        // been no call.
        return;
    }
    nextStream.state = {{{values[0], values[1], values[2]}, {values[3], values[4], values[5]}}};
}

void RNG_LecuyerWrapper::seedWithOffset(const std::vector<int>& offsets)
{
    // With fewer than two offsets at() throws before the stream has moved.
    const int exponent = offsets.at(0);
    const int steps = offsets.at(1);
    if (offsets.size() > 2)
        VKVR_LOG(LM_WARNING,
                 "%M %I [ RNG_LecuyerWrapper ] Using first 2 elements of shift parameters [%d] [%d] \n",
                 exponent, steps);
    stream_.advanceByPowerOfTwo(exponent);
    stream_.advance(steps);
}

double RNG_LecuyerWrapper::uniform(double a, double b)
{
    return a + (b - a) * stream_.next();
}

// G. Marsaglia and T. A. Bray, "A Convenient Method for Generating Normal Variables", SIAM Review 6(3), 1964.
double RNG_LecuyerWrapper::normal(double mean, double standardDeviation)
{
    // The exchange empties the spare, so it is used once. It is stored unscaled and takes the mean
    // and deviation of the call that uses it.
    if (const auto spare = std::exchange(spareNormal_, std::nullopt))
        return mean + standardDeviation * *spare;

    for (;;) {
        const double g = 2.0 * stream_.next() - 1.0;
        const double h = 2.0 * stream_.next() - 1.0;
        const double radiusSquared = g * g + h * h;
        // Keeps points inside the unit circle, about 79% of them, and excludes 0, whose logarithm
        // is infinite. For g = 0.6 and h = 0 the square is 0.36, the scale about 2.38 and the
        // first normal about 1.43.
        if (radiusSquared > 0.0 && radiusSquared < 1.0) {
            const double scale = std::sqrt(-2.0 * std::log(radiusSquared) / radiusSquared);
            spareNormal_ = h * scale;
            return mean + standardDeviation * g * scale;
        }
    }
}

Seeds RNG_LecuyerWrapper::createRandomSeeds()
{
    Seeds values(kSeedCount);
    // Redrawing zeros keeps both components valid, and the remainder keeps each value below its
    // modulus, so seed() accepts the result.
    for (std::size_t i = 0; i < values.size(); ++i)
        while (values[i] == 0)
            values[i] = SecureRandomSeed() % ModulusOfSeed(i);
    VKVR_LOG(LM_DEBUG, "%M %I(%t) [ RandomSeeds ] Creating random seeds: ( %u, %u, %u, %u, %u, %u.\n",
             values[0], values[1], values[2], values[3], values[4], values[5]);
    return values;
}

} // namespace vkvr
