#pragma once

#include "platform/CacheLine.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vkvr {

using Seeds = std::vector<std::uint32_t>;

/// A source of random variates. Each worker task has its own, so none is locked.
class alignas(kCacheLine) RNG_Base {
public:
    virtual ~RNG_Base() = default;

    /// Throws std::out_of_range when the kind needs more values than it is given.
    virtual void seed(const Seeds& values) = 0;
    virtual void seedWithOffset(const std::vector<int>& offsets) = 0;

    virtual double uniform(double a, double b) = 0;
    virtual double normal(double mean, double standardDeviation) = 0;

    /// The same stream as one normal(0, 1) per element.
    virtual void fillStandardNormals(std::span<double> normals)
    {
        for (double& value : normals)
            value = normal(0.0, 1.0);
    }

    /// Reseeds from the next stock seed set; false for a kind that has none.
    virtual bool nextStockSeeds() { return false; }

    /// Makes the next generator of this kind take the first stock seed set.
    virtual void resetStockSeeds() {}

    /// Values fit for seed(), from the operating system's secure generator. They are not applied.
    virtual Seeds createRandomSeeds() = 0;
};

} // namespace vkvr
