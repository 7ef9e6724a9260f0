/*
 * Converts between numbers and text with to_chars and from_chars, which ignore the locale, and
 * rounds doubles to integers or cents. The parsers share Consume, which takes a number off the
 * front of a text; they differ in what they allow around it and in how they treat overflow. The
 * integer roundings all end in TruncateToInt, which makes the final cast well defined.
 */
#include "utils/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vkvr {
namespace {

constexpr int kPrecision = 6;
// An absolute tolerance, not one relative to the size of the value.
constexpr double kRoundingNoise = 1e-9;

std::string Format(double value, std::chars_format format)
{
    // The largest double in fixed notation: sign, 309 digits, point and decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + kPrecision + 3> buffer;
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, kPrecision);
    return {buffer.data(), result.ptr};
}

std::string_view SkipWhitespace(std::string_view text)
{
    // In a text of white space only, the search gives npos; the minimum turns that into the text's
    // size, and an empty rest comes back.
    return text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
}

/// Reads a number off the front of the text and leaves the rest.
template <class T>
std::errc Consume(std::string_view& text, T& value)
{
    // from_chars does not accept a leading plus. "+-5" keeps its plus so that it fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const std::string_view digits(text.data(), end);
    // When no number was found, the end is the start of the text and nothing is removed.
    text.remove_prefix(digits.size());

    if constexpr (std::is_floating_point_v<T>) {
        // from_chars reports overflow and underflow with the same code, and the negative exponent
        // tells them apart: "1e-400" reads as 0, while "1e400" remains an error.
        const bool underflow = error == std::errc::result_out_of_range &&
                               (digits.find("e-") != digits.npos || digits.find("E-") != digits.npos);
        if (underflow) {
            value = 0.0;
            return {};
        }
        // from_chars also accepts "inf" and "nan", which are refused here.
        if (!std::isfinite(value))
            return std::errc::invalid_argument;
    }
    return error;
}

} // namespace

std::string IntToString(long long value)
{
    return std::to_string(value);
}

std::string DoubleToString(double value)
{
    if (!std::isfinite(value))
        throw std::range_error("a result is not a finite number; the deal or its tables hold extreme values");
    return Format(value, std::chars_format::fixed);
}

std::string DoubleToGeneralString(double value)
{
    return Format(value, std::chars_format::general);
}

std::string DoubleToShortestString(double value)
{
    // Enough for a sign, 17 digits, the point and a three-digit exponent.
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    T value{};
    // Text left over is a failure too: "12" gives 12, but "12 " and "12x" give nothing.
    if (Consume(text, value) != std::errc{} || !text.empty())
        return std::nullopt;
    return value;
}

// The template is defined only in this source, so another number type needs its own instantiation
// here to link.
template std::optional<int> ParseNumber(std::string_view);
template std::optional<unsigned> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<double> ParseLeadingDouble(std::string_view text)
{
    text = SkipWhitespace(text);
    double value = 0.0;
    return Consume(text, value) == std::errc{} ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseLeadingInt(std::string_view text)
{
    text = SkipWhitespace(text);
    // Noted before Consume removes the digits. An out-of-range number leaves the value at 0, so
    // the sign alone tells which end to saturate at: "-99999999999" gives the smallest int.
    const bool negative = text.starts_with('-');
    int value = 0;
    const std::errc error = Consume(text, value);
    if (error == std::errc::result_out_of_range)
        return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return error == std::errc{} ? std::optional(value) : std::nullopt;
}

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    // Casting nan or a value beyond the range of int is undefined behaviour, hence this test and
    // the clamp before the cast.
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value)
{
    // The half is added away from zero and the rest cut off: 2.5 becomes 3.0 and gives 3, -2.5
    // becomes -3.0 and gives -3.
    return TruncateToInt(value >= 0.0 ? value + 0.5 : value - 0.5);
}

int CeilToInt(double value)
{
    return TruncateToInt(std::ceil(value));
}

int CeilIgnoringNoise(double value)
{
    const double nearest = std::round(value);
    // 7.0000000005 counts as 7, whereas 7.01 is rounded up to 8.
    return CeilToInt(std::abs(value - nearest) <= kRoundingNoise ? nearest : value);
}

double RoundToCents(double value)
{
    const double cents = value * 100.0;
    // 1.236 is 123.6 cents, whose fraction exceeds a half, and gives 1.24; 0.125 is exactly 12.5
    // cents and gives 0.12. For a negative value the ceiling is the step toward zero: -0.129 gives
    // -0.12.
    const bool up = cents < 0.0 || cents - std::floor(cents) > 0.5;
    return (up ? std::ceil(cents) : std::floor(cents)) * 0.01;
}

} // namespace vkvr
