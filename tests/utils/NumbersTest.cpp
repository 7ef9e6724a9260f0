/*
 * Pins down how text becomes numbers and numbers become text. The strict parser wants the whole
 * text to be one finite number, while the lenient one takes a leading number and drops the rest.
 * The later tests cover fixed, general and shortest output, then the rounding rules at the values
 * where they differ.
 */
#include "utils/Numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace vkvr {
namespace {

TEST(Numbers, AValueIsAFiniteNumberAndNothingElse)
{
    // A number too small for a double reads as 0, whereas one too large, "1e999" below, is
    // refused.
    const std::pair<const char*, double> readable[] = {
        {"1e-3", 0.001}, {"+2", 2.0}, {"-.5", -0.5}, {"3.", 3.0}, {"1e-999", 0.0}};
    for (const auto& [text, value] : readable)
        EXPECT_EQ(ParseNumber<double>(text), value) << text;
    for (const char* text :
         {"", " 1", "1 ", "0,8", "nan", "NaN", "inf", "-Infinity", "1e999", "0x10", "+-1", "+", "1e"})
        EXPECT_EQ(ParseNumber<double>(text), std::nullopt) << text;

    EXPECT_EQ(ParseNumber<int>("-2147483648"), INT_MIN);
    // The last text is INT_MAX plus one. It is refused here, while the lenient parser clamps such
    // values.
    for (const char* text : {"4.5", "1e3", "2147483648"})
        EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
    EXPECT_EQ(ParseNumber<unsigned>("-1"), std::nullopt);
}

TEST(Numbers, ALeadingNumberIgnoresWhatFollowsIt)
{
    EXPECT_EQ(ParseLeadingDouble(" \t1.5%"), 1.5);
    // The word begins with "inf", which must not be read as infinity.
    EXPECT_EQ(ParseLeadingDouble("infrastructure"), std::nullopt);
    EXPECT_EQ(ParseLeadingInt("12.7"), 12);
    EXPECT_EQ(ParseLeadingInt("99999999999"), INT_MAX);
    EXPECT_EQ(ParseLeadingInt(" -99999999999"), INT_MIN);
}

TEST(Numbers, OutputHasSixDecimalsAndIsNeverNanOrInfinite)
{
    EXPECT_EQ(DoubleToString(0.25), "0.250000");
    EXPECT_EQ(DoubleToString(-2.0 / 3.0), "-0.666667");
    // The sign, 309 digits before the point, then the point and six decimals make 317 characters.
    EXPECT_EQ(DoubleToString(std::numeric_limits<double>::lowest()).size(), 1U + 309 + 7);
    EXPECT_EQ(DoubleToGeneralString(1234567.0), "1.23457e+06");
    EXPECT_THROW(DoubleToString(std::nan("")), std::range_error);
    EXPECT_THROW(DoubleToString(HUGE_VAL), std::range_error);
}

TEST(Numbers, AQuotedValueReadsBackAsTheSameNumber)
{
    EXPECT_EQ(DoubleToShortestString(60.0), "60");
    EXPECT_EQ(DoubleToShortestString(50.0000001), "50.0000001");
    EXPECT_EQ(DoubleToShortestString(std::numeric_limits<double>::lowest()), "-1.7976931348623157e+308");
    EXPECT_EQ(DoubleToShortestString(std::nan("")), "nan");
}

TEST(Numbers, EachRoundingRuleHasItsOwnEdge)
{
    // 0.125 is exact in binary, so this is a true tie, and it goes down. The negative value moves
    // towards zero, to -1.23, although -1.24 is nearer.
    EXPECT_DOUBLE_EQ(RoundToCents(0.125), 0.12);
    EXPECT_DOUBLE_EQ(RoundToCents(1.0051), 1.01);
    EXPECT_DOUBLE_EQ(RoundToCents(-1.239), -1.23);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(CeilToInt(-2.7), -2);
    // In floating point 0.07 * 100 is slightly more than 7, so the plain ceiling gives 8. The
    // tolerant one gives 7, yet still lifts 7.000001, whose excess is too large to be noise.
    EXPECT_EQ(CeilToInt(0.07 * 100), 8);
    EXPECT_EQ(CeilIgnoringNoise(0.07 * 100), 7);
    EXPECT_EQ(CeilIgnoringNoise(7.000001), 8);
    // Values outside the range of int are clamped, and NaN becomes 0, because a bare cast of
    // either would be undefined.
    EXPECT_EQ(CeilToInt(1e300), INT_MAX);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

} // namespace
} // namespace vkvr
