/*
 * Computes the quantile from one of two rational approximations, chosen by where the product
 * falls. The lower tail has its own formula, the upper tail is its mirror image, and the centre
 * lies between 0.02425 and 0.97575. A nan product passes both comparisons and comes out as nan.
 */
#include "math/InverseNormal.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>

namespace vkvr {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kCentreStart = 0.02425;
constexpr double kCentreEnd = 0.97575;

constexpr std::array kCentreNumerator{-3.969683028665376e+01, 2.209460984245205e+02,  -2.759285104469687e+02,
                                      1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
constexpr std::array kCentreDenominator{-5.447609879822406e+01, 1.615858368580409e+02,
                                        -1.556989798598866e+02, 6.680131188771972e+01,
                                        -1.328068155288572e+01, 1.0};
constexpr std::array kTailNumerator{-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                    -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
constexpr std::array kTailDenominator{7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                      3.754408661907416e+00, 1.0};

/// Horner's rule, highest power first.
double Polynomial(std::span<const double> coefficients, double x)
{
    double sum = coefficients.front();
    for (const double coefficient : coefficients.subspan(1))
        sum = sum * x + coefficient;
    return sum;
}

double LowerTailQuantile(double probability)
{
    const double q = std::sqrt(-2.0 * std::log(probability));
    return Polynomial(kTailNumerator, q) / Polynomial(kTailDenominator, q);
}

// Both polynomials take the square of q, so the result only changes sign with q; a probability of
// 0.5 gives exactly 0.
double CentreQuantile(double probability)
{
    const double q = probability - 0.5;
    const double r = q * q;
    return Polynomial(kCentreNumerator, r) * q / Polynomial(kCentreDenominator, r);
}

} // namespace

double InverseNormal(double probability, double multiplier)
{
    const double x = probability * multiplier;
    if (x < kCentreStart)
        return LowerTailQuantile(x <= 0.0 ? kEpsilon : x);
    if (x <= kCentreEnd)
        return CentreQuantile(x);
    // By symmetry, 0.99 is computed as minus the quantile of 0.01.
    return -LowerTailQuantile(x >= 1.0 ? kEpsilon : 1.0 - x);
}

} // namespace vkvr
