#pragma once

#include "math/random/RNG_Base.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>
#include <boost/random/uniform_real_distribution.hpp>

namespace vkvr {

/// M. Matsumoto and T. Nishimura, "Mersenne Twister", ACM Transactions on Modeling and Computer Simulation
/// 8(1), 1998. It cannot be seeded: all generators of this kind give the same sequence.
class RNG_mt19937Wrapper : public RNG_Base {
public:
    void seed(const Seeds& /*values*/) override {}
    void seedWithOffset(const std::vector<int>& /*offsets*/) override {}
    Seeds createRandomSeeds() override { return {}; }

    double uniform(double a, double b) override { return a + (b - a) * unitUniform_(engine_); }

    double normal(double mean, double standardDeviation) override
    {
        return mean + standardDeviation * standardNormal_(engine_);
    }

private:
    boost::random::mt19937 engine_;
    boost::random::uniform_real_distribution<double> unitUniform_;
    boost::random::normal_distribution<double> standardNormal_;
};

} // namespace vkvr
