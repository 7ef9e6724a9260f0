/*
 * Compares `InverseNormal`, which takes a probability and a factor, with the exact quantile from
 * Boost, over both tails, the centre and products outside the open range from 0 to 1.
 */
#include "math/InverseNormal.h"

#include <boost/math/distributions/normal.hpp>
#include <gtest/gtest.h>

namespace vkvr {
namespace {

void ExpectQuantile(double computed, double probability)
{
    const double exact = boost::math::quantile(boost::math::normal(), probability);
    // The error is relative, so at 0.5, where the quantile is 0, no deviation is allowed.
    EXPECT_NEAR(computed, exact, 1.2e-9 * std::abs(exact)) << "at " << probability;
}

TEST(InverseNormal, AgreesWithTheExactQuantileInBothTailsAndTheCentre)
{
    for (double tail = 1e-300; tail < 0.03; tail *= 1.1) {
        ExpectQuantile(InverseNormal(tail, 1.0), tail);
        // A tail of 2^-54 or less rounds to 1.0 here, which has no finite quantile.
        if (1.0 - tail < 1.0)
            ExpectQuantile(InverseNormal(1.0 - tail, 1.0), 1.0 - tail);
    }
    for (int step = 1; step < 4000; ++step)
        ExpectQuantile(InverseNormal(step / 4000.0, 1.0), step / 4000.0);
}

TEST(InverseNormal, MultipliesFirstAndKeepsTheEndsFinite)
{
    ExpectQuantile(InverseNormal(0.1, 3.0), 0.3);
    // Products of 0 or less count as 2^-52, and those of 1 or more, such as 1.4, as 1 - 2^-52.
    ExpectQuantile(InverseNormal(0.0, 1.0), 0x1p-52);
    ExpectQuantile(InverseNormal(0.1, -1.0), 0x1p-52);
    ExpectQuantile(InverseNormal(1.0, 1.0), 1.0 - 0x1p-52);
    ExpectQuantile(InverseNormal(0.7, 2.0), 1.0 - 0x1p-52);
}

} // namespace
} // namespace vkvr
