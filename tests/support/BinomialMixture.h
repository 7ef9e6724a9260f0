#pragma once

#include <vector>

namespace vkvr::test {

/// The exact distribution of the number of defaults among equal loans: binomial given the common factor,
/// integrated over it.
std::vector<double> BinomialMixture(int loans, double defaultProbability, double correlation);

/// How far the simulated share of the trials may lie from its true value: 4.5 standard errors and two trials.
double SamplingError(double share, int trials);

} // namespace vkvr::test
