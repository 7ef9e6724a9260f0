#pragma once

namespace vkvr {

/// The standard normal quantile of probability x multiplier. A product of 0 or less counts as 2^-52
/// and one of 1 or more as 1 - 2^-52, so "never" and "surely" are finite thresholds, about -+8.13.
///
/// P. J. Acklam, "An algorithm for computing the inverse normal cumulative distribution function"
/// (2003), without the refinement step: the relative error stays below 1.15e-9.
double InverseNormal(double probability, double multiplier);

} // namespace vkvr
