/*
 * Pins down how the simulation histogram buckets, averages, ranks and merges values. Buckets are
 * 0.0001 wide and run from 0 to 1, while the mean and the maximum keep the exact size of values
 * above 1.
 */
#include "SimComponents/SimulationStatDistribution.h"

#include <gmock/gmock.h>

#include <limits>

namespace vkvr {
namespace {

SimulationStatDistribution HistogramOf(const DoubleVector& values)
{
    SimulationStatDistribution histogram;
    for (const double value : values)
        histogram.add(value);
    return histogram;
}

TEST(Histogram, PutsAValueIntoTheNearestBucketThatExists)
{
    // Halves round up, so 0.00005 goes to bucket 1. Values outside 0 to 1 are held at the end
    // buckets, even 1e300, which no integer index could hold.
    const std::pair<double, std::size_t> cases[] = {{0.00004, 0},  {0.00005, 1},  {0.1234, 1234}, {-0.3, 0},
                                                    {1.0, 10'000}, {1.2, 10'000}, {1e300, 10'000}};
    for (const auto& [value, bucket] : cases) {
        DoubleVector expected(10'001);
        expected[bucket] = 1.0;
        EXPECT_EQ(HistogramOf({value}).bucketCounts(), expected) << value;
    }
}

TEST(Histogram, RefusesWhatIsNotANumberAndStaysUnchanged)
{
    using Limits = std::numeric_limits<double>;
    SimulationStatDistribution histogram;
    for (const double value : {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity()})
        EXPECT_THROW(histogram.add(value), std::range_error);
    EXPECT_TRUE(histogram == SimulationStatDistribution());
}

TEST(Histogram, AveragesANegativeValueAsZeroAndALargeOneAsItIs)
{
    // (0 + 0.25 + 1.25) / 3 is 0.5, so only the negative value is clipped.
    const auto histogram = HistogramOf({-0.3, 0.25, 1.25});
    EXPECT_EQ(histogram.mean(), 0.5);
    EXPECT_EQ(histogram.min(), 0.0);
    EXPECT_EQ(histogram.max(), 1.25);
    EXPECT_EQ(HistogramOf({}).mean(), 0.0);
}

TEST(Histogram, AnswersAQuantileOneBucketAboveItsValue)
{
    SimulationStatDistribution histogram;
    for (int rank = 1; rank <= 1000; ++rank)
        histogram.add(rank / 1000.0);
    EXPECT_EQ(histogram.quantile(0.99), 0.9901); // 999 x 0.99 rounds up to rank 990.
    EXPECT_EQ(histogram.quantile(1.0), 0.9991);  // Never the largest value.
    EXPECT_EQ(histogram.quantile(1e300), 0.9991);
    EXPECT_EQ(histogram.quantile(0.0), 0.0);

    EXPECT_EQ(HistogramOf({}).quantile(0.5), 0.0);
    // (1 - 1) x 0.5 is rank 0, which answers 0. With two values the rank is 1, and the answer is
    // one bucket above the value's, even past the last bucket.
    EXPECT_EQ(HistogramOf({0.7}).quantile(0.5), 0.0);
    EXPECT_EQ(HistogramOf({0.0, 0.0}).quantile(0.5), 0.0001);
    EXPECT_EQ(HistogramOf({3.0, 3.0}).quantile(0.5), 1.0001);
}

TEST(Histogram, MergesAsIfItHadSeenAllValues)
{
    // These binary fractions add up exactly, so the order of summing cannot spoil the comparison.
    auto histogram = HistogramOf({0.25, 0.5});
    histogram.merge(HistogramOf({0.125, 0.5, 0.75})).merge(HistogramOf({}));
    EXPECT_TRUE(histogram == HistogramOf({0.25, 0.5, 0.125, 0.5, 0.75}));
    EXPECT_FALSE(histogram == HistogramOf({0.25, 0.5}));
}

} // namespace
} // namespace vkvr
