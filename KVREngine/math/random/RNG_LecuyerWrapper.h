#pragma once

#include "math/random/Mrg32k3a.h"
#include "math/random/RNG_Base.h"

#include <optional>

namespace vkvr {

/// One stream of MRG32k3a, with normals by the polar method. Each new generator starts 2^127 steps after the
/// one before, for as long as the library is loaded. Create them on one thread only.
class RNG_LecuyerWrapper : public RNG_Base {
public:
    RNG_LecuyerWrapper();

    /// Six values, from which the next new generator starts; this one keeps its stream.
    void seed(const Seeds& values) override;

    /// The offsets e and k move this stream by 2^e + k steps; a negative e or k goes backwards.
    void seedWithOffset(const std::vector<int>& offsets) override;

    double uniform(double a, double b) override;
    double normal(double mean, double standardDeviation) override;
    Seeds createRandomSeeds() override;

private:
    Mrg32k3a stream_;
    std::optional<double> spareNormal_;
};

} // namespace vkvr
