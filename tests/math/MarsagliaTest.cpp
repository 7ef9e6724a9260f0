/*
 * Checks the Marsaglia generator bit by bit, by its distribution and by the quality of its stock
 * seeds. `PlainZigguratDraw` and `XorshiftAfter` are slow, independent references for the normals
 * and for the length of the register's cycle. Wrappers take their starting state from a shared
 * sequence of stock sets, so the tests that depend on it reset it or seed their generator first.
 */
#include "math/random/RNG_MarsagliaWrapper.h"
#include "math/random/StockSeeds.h"
#include "support/EngineTest.h"

#include <boost/math/distributions/normal.hpp>

#include <numeric>

namespace vkvr {
namespace {

using testing::HasSubstr;
using testing::Not;
using Marsaglia = test::EngineTest;

std::vector<double> Normals(Kiss state, std::size_t count)
{
    std::vector<double> normals(count);
    RNG(state).fillStandardNormals(normals);
    return normals;
}

/// The method as Marsaglia and Tsang state it, without any short cut.
double PlainZigguratDraw(Kiss& kiss)
{
    // The words must be drawn in exactly this order, since the results are compared bit for bit.
    // Adding 0.5 keeps `uni` above 0, so its logarithm stays finite.
    const Ziggurat& tables = Ziggurat::shared();
    const auto uni = [&] { return (kiss.next() + 0.5) / 4294967296.0; };
    for (;;) {
        // Read as signed, then widened, so that the absolute value of -2^31 still fits. The low
        // seven bits choose one of 128 layers.
        const std::int64_t hz = static_cast<std::int32_t>(kiss.next());
        const std::size_t iz = hz & 127;
        double x = static_cast<double>(hz) * tables.wn[iz];
        if (std::abs(hz) < tables.kn[iz])
            return x;
        // Layer 0 leads into the tail and is left only by returning, which also keeps `iz - 1`
        // below from going under 0.
        while (iz == 0) {
            x = -std::log(uni()) * 0.2904764;
            if (-2 * std::log(uni()) >= x * x)
                return hz > 0 ? 3.442620038986206 + x : -3.442620038986206 - x;
        }
        // Near the edge of a layer, a random height between its two bounds is compared with the
        // density; a miss starts over with a new word.
        if (tables.fn[iz] + uni() * (tables.fn[iz - 1] - tables.fn[iz]) < std::exp(-x * x / 2))
            return x;
    }
}

/// The xorshift register that many steps on. A step is linear over GF(2), so its matrix can be squared.
std::uint32_t XorshiftAfter(std::uint32_t jsr, std::uint32_t steps)
{
    using Matrix = std::array<std::uint32_t, 32>;
    // Multiplies a matrix, held as columns, by a word: the columns of the set bits are combined
    // with XOR. The word 5 gives matrix[0] ^ matrix[2].
    const auto times = [](const Matrix& matrix, std::uint32_t word) {
        std::uint32_t product = 0;
        for (unsigned bit = 0; bit < 32; ++bit)
            product ^= (word >> bit & 1) * matrix[bit];
        return product;
    };
    Matrix power{};
    // Stepping a register with a single set bit yields the column for that bit.
    for (unsigned bit = 0; bit < 32; ++bit) {
        Kiss kiss{.jsr = 1U << bit};
        kiss.next();
        power[bit] = kiss.jsr;
    }
    // Walks through the binary digits of `steps`: for 5, the matrices for 1 and 4 steps are
    // applied.
    for (; steps > 0; steps /= 2) {
        if (steps % 2 != 0)
            jsr = times(power, jsr);
        // Squares the matrix. It is overwritten in place, so the lambda works from a copy.
        std::ranges::transform(power, power.begin(),
                               [&, old = power](std::uint32_t column) { return times(old, column); });
    }
    return jsr;
}

TEST_F(Marsaglia, GivesTheKnownAnswers)
{
    Kiss kiss;
    for (const std::uint32_t word : {2437187438U, 3132339577U, 1442904527U})
        EXPECT_EQ(kiss.next(), word);
    EXPECT_EQ(Ziggurat::shared().kn[0], 1991057938U);
    EXPECT_EQ(Normals({}, 3), (std::vector{-2.0222273654861018, -1.4948714753571735, 1.1723704529804291}));
    EXPECT_EQ(RNG().uniform(1.0, 4.0), 1.0 + 3.0 * 2437187438.0 / 4294967295.0);
}

TEST_F(Marsaglia, BulkAndSingleDrawsFollowThePublishedMethodBitForBit)
{
    Kiss kiss;
    RNG_MarsagliaWrapper generator;
    generator.setSeeds(1, 2, 3, 4);
    std::vector<double> normals(1000);
    // Three million draws also reach the rare edges and tails. The single draw after each bulk
    // fill shows that the fill took no more words than it needed.
    for (int round = 0; round < 3000; ++round) {
        generator.fillStandardNormals(normals);
        for (const double normal : normals)
            ASSERT_EQ(normal, PlainZigguratDraw(kiss));
        ASSERT_EQ(generator.normal(1.0, 2.0), 1.0 + 2.0 * PlainZigguratDraw(kiss));
    }
}

TEST_F(Marsaglia, TheLowestWordLeadsIntoTheLowerTail)
{
    // With z, w and jsr at 0 the word is the congruential part alone; 2783094533 undoes its multiplier.
    const Kiss state{0, 0, 0, (0x80000000U - 1234567U) * 2783094533U};
    // As a signed number this is -2^31, in layer 0. Its size, 2147483648, exceeds kn[0] =
    // 1991057938, so the draw goes to the tail, on the negative side.
    ASSERT_EQ(Kiss(state).next(), 0x80000000U);
    EXPECT_LT(RNG(state).standardNormal(), -3.44);
}

TEST_F(Marsaglia, NormalsHaveTheNormalDistributionOutIntoTheTails)
{
    constexpr double kCount = 4e6;
    const std::vector<double> normals = Normals({}, static_cast<std::size_t>(kCount));
    for (const double x : {-4.0, -3.5, -3.0, -2.0, -0.2, 0.0, 0.1, 1.0, 3.5, 4.0}) {
        const double p = boost::math::cdf(boost::math::normal(), x);
        const auto below = std::ranges::count_if(normals, [x](double normal) { return normal < x; });
        // The count is binomial, and four standard deviations are allowed. At 0, that is 2,000,000
        // give or take 4 * 1000.
        EXPECT_NEAR(static_cast<double>(below), kCount * p, 4 * std::sqrt(kCount * p * (1 - p))) << x;
    }
}

TEST_F(Marsaglia, StockSeedsAvoidFixedPointsAndShortCycles)
{
    constexpr std::uint32_t kLongestCycle = 4 * 9 * 5 * 13 * 131071;
    for (const Kiss& set : StockSeeds()) {
        EXPECT_NE(set.z % 0x9068FFFF, 0U);
        EXPECT_NE(set.w % 0x464FFFFF, 0U);
        EXPECT_LT(set.jcong, 698769069U);
        // Returning after the longest cycle, but not after a third, a fifth and so on of it,
        // leaves only powers of two that can be missing: the cycle is at least 9 * 5 * 13 * 131071
        // = 76,676,535 steps.
        ASSERT_EQ(XorshiftAfter(set.jsr, kLongestCycle), set.jsr);
        for (const std::uint32_t factor : {3U, 5U, 13U, 131071U})
            EXPECT_NE(XorshiftAfter(set.jsr, kLongestCycle / factor), set.jsr) << set.jsr;
    }
}

TEST_F(Marsaglia, StockStreamsAreUncorrelated)
{
    constexpr std::size_t kLength = 10'000;
    std::vector<std::vector<double>> earlier;
    double sumOfSquares = 0.0;
    for (const Kiss& set : StockSeeds()) {
        const std::vector<double> stream = Normals(set, kLength);
        for (const auto& other : earlier) {
            // For independent streams this is close to a standard normal value, so its square adds
            // about 1 to the sum.
            const double score =
                std::inner_product(stream.begin(), stream.end(), other.begin(), 0.0) / std::sqrt(kLength);
            ASSERT_LT(std::abs(score), 5.0);
            sumOfSquares += score * score;
        }
        earlier.push_back(stream);
    }
    EXPECT_NEAR(sumOfSquares, 4950.0, 400.0); // Chi-squared over 4,950 pairs, within four deviations.
}

TEST_F(Marsaglia, GeneratorsTakeTheStockSetsInTurnAndStartAgainWithAWarning)
{
    RNG_MarsagliaWrapper().resetStockSeeds();
    for (const Kiss& set : StockSeeds())
        EXPECT_EQ(RNG_MarsagliaWrapper().uniform(0.0, 1.0), RNG(set).uniform(0.0, 1.0));
    EXPECT_THAT(log(), Not(HasSubstr("LM_WARNING")));

    // One generator more than there are sets: it gets the first set again, and the next call moves
    // it on to the second.
    RNG_MarsagliaWrapper generator;
    EXPECT_EQ(generator.uniform(0.0, 1.0), RNG().uniform(0.0, 1.0));
    EXPECT_THAT(log(), HasSubstr("All stock seeds used!"));
    EXPECT_TRUE(generator.nextStockSeeds());
    EXPECT_EQ(generator.uniform(0.0, 1.0), RNG(StockSeeds()[1]).uniform(0.0, 1.0));
}

TEST_F(Marsaglia, BadSeedsAreUsedWithAWarningAndTooFewAreRefused)
{
    RNG_MarsagliaWrapper generator;
    generator.seedWithOffset({});
    EXPECT_THAT(log(), Not(HasSubstr("bad seed")));

    // The fifth element is ignored, while the bad third and fourth are used as given: the stream
    // must match a state built from them directly.
    generator.seed({5, 6, 0, 698769069, 9});
    EXPECT_EQ(generator.uniform(0.0, 1.0), RNG({5, 6, 0, 698769069}).uniform(0.0, 1.0));
    for (const char* warning : {"Using first 4 elements", "jsr == 0!", "jcong == 698769069!"})
        EXPECT_THAT(log(), HasSubstr(warning));
    EXPECT_THROW(generator.seed({1, 2, 3}), std::out_of_range);
}

} // namespace
} // namespace vkvr
