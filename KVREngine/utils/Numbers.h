#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

/// Numbers are read and written with ".", whatever the host's locale.
namespace vkvr {

std::string IntToString(long long value);

/// Fixed notation with six decimals, as in every output file. Throws std::range_error for nan and inf.
std::string DoubleToString(double value);

/// Six significant digits in the shortest notation, as a stream prints by default.
std::string DoubleToGeneralString(double value);

/// The shortest text that reads back as the same number, so that a message quotes a value exactly.
std::string DoubleToShortestString(double value);

/// The number that is the whole text: no blanks around it, finite, and within the range of T. T is int,
/// unsigned or double.
template <class T>
std::optional<T> ParseNumber(std::string_view text);

/// The finite number at the start of the text, after any white space; what follows it is ignored.
std::optional<double> ParseLeadingDouble(std::string_view text);

/// The same for a decimal integer, which saturates at the ends of the 32-bit range.
std::optional<int> ParseLeadingInt(std::string_view text);

/// Toward zero; saturates at the ends of the range, and gives 0 for nan.
int TruncateToInt(double value);

/// To the nearest integer, halves away from zero.
int RoundToInt(double value);

int CeilToInt(double value);

/// Rounds up, but takes a value within 1e-9 of a whole number as that number: 0.07 x 100 is not quite 7.
int CeilIgnoringNoise(double value);

/// On a grid of 0.01: half a cent goes down, and a negative value toward zero.
double RoundToCents(double value);

inline bool IsNegative(double value)
{
    return value < 0.0;
}

inline bool IsAboveOne(double value)
{
    return value > 1.0;
}

inline bool IsOutsideUnitInterval(double value)
{
    return !(value >= 0.0 && value <= 1.0);
}

inline double ClampToUnitInterval(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

inline double PositivePart(double value)
{
    return std::max(value, 0.0);
}

/// part / whole, or 0 unless the whole is positive.
inline double Share(double part, double whole)
{
    return whole > 0.0 ? part / whole : 0.0;
}

/// dividend / divisor, or 0 when the divisor is 0.
inline double QuotientOrZero(double dividend, double divisor)
{
    return divisor != 0.0 ? dividend / divisor : 0.0;
}

/// The two sums behind a weighted average.
struct WeightedAverage {
    double weightedSum = 0.0;
    double weightSum = 0.0;

    void add(double value, double weight)
    {
        weightedSum += value * weight;
        weightSum += weight;
    }

    /// A short position neither weighs nor lowers the average.
    void addPositivePart(double value, double weight)
    {
        weightedSum += PositivePart(value * weight);
        weightSum += PositivePart(weight);
    }

    double value() const { return Share(weightedSum, weightSum); }
};

} // namespace vkvr
