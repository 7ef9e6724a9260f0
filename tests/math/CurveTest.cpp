/*
 * Checks that pooled curves with a common beginning share storage, while an index past the end
 * still gives each curve its own last value.
 */
#include "math/Curve.h"

#include <gmock/gmock.h>

namespace vkvr {
namespace {

TEST(CurvePool, ACurveThatBeginsAnotherSharesItsStorageButKeepsItsOwnEnd)
{
    CurvePool pool;
    const auto share = [&pool](const std::vector<double>& values) { return pool.share(Curve(values)); };
    const Curve before = share({1.0, 0.5});
    const Curve longest = share({1.0, 0.5, 0.25});
    const Curve other = share({1.0, 0.75});
    // Repeats `before`, but now `longest` is pooled and can lend its first two values.
    const Curve after = share({1.0, 0.5});

    EXPECT_EQ(after.values().data(), longest.values().data());
    EXPECT_EQ(before[9], 0.5);
    EXPECT_EQ(after[9], 0.5);
    EXPECT_EQ(longest[9], 0.25);
    EXPECT_EQ(other[9], 0.75);
}

} // namespace
} // namespace vkvr
