#pragma once

#include "math/random/RNG.h"
#include "math/random/RNG_Base.h"

namespace vkvr {

/// The generator of every run: KISS with ziggurat normals. Each new one takes the next stock seed set.
class RNG_MarsagliaWrapper : public RNG_Base {
public:
    RNG_MarsagliaWrapper();
    ~RNG_MarsagliaWrapper() override;

    /// The values are z, w, jsr and jcong.
    void seed(const Seeds& values) override;

    /// KISS has no offsets: logs an error and takes random seeds.
    void seedWithOffset(const std::vector<int>& offsets) override;

    double uniform(double a, double b) override;
    double normal(double mean, double standardDeviation) override;
    void fillStandardNormals(std::span<double> normals) override;
    bool nextStockSeeds() override;
    void resetStockSeeds() override;
    Seeds createRandomSeeds() override;

    /// A bad seed is warned of, and used all the same.
    void setSeeds(std::uint32_t z, std::uint32_t w, std::uint32_t jsr, std::uint32_t jcong);

private:
    void takeStockSeeds();

    RNG generator_;
};

} // namespace vkvr
