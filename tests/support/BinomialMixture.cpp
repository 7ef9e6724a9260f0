/*
 * Computes a reference probability for each default count by summing over a normal common factor,
 * and a tolerance for simulated shares.
 */
#include "support/BinomialMixture.h"

#include <cmath>
#include <numbers>

namespace vkvr::test {
namespace {

double NormalCdf(double x)
{
    return 0.5 * std::erfc(-x / std::numbers::sqrt2);
}

} // namespace

std::vector<double> BinomialMixture(int loans, double defaultProbability, double correlation)
{
    double threshold = 0.0;
    // Inverts NormalCdf with steps of 4, 2, 1 and so on: for 0.5 the threshold goes to -4, -2, -1
    // and closes in on 0.
    for (double step = 4.0; step > 1e-12; step /= 2)
        threshold += NormalCdf(threshold) < defaultProbability ? step : -step;

    constexpr double kStep = 0.01;
    std::vector<double> mixture(loans + 1);
    for (int point = -800; point <= 800; ++point) {
        const double z = point * kStep;
        const double p = NormalCdf((threshold - std::sqrt(correlation) * z) / std::sqrt(1.0 - correlation));
        double weight = kStep * std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi);
        for (int k = 0; k <= loans; ++k) {
            mixture[k] += weight * std::pow(p, k) * std::pow(1.0 - p, loans - k);
            // Carries the binomial coefficient along: with 3 loans the weight is scaled by 1, 3,
            // 3, 1 in turn.
            weight *= (loans - k) / (k + 1.0);
        }
    }
    return mixture;
}

double SamplingError(double share, int trials)
{
    return 4.5 * std::sqrt(share * (1 - share) / trials) + 2.0 / trials;
}

} // namespace vkvr::test
