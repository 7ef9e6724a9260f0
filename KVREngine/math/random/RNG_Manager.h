#pragma once

#include "math/random/RNG_Base.h"
#include "utils/Handle.h"
#include "utils/Singleton.h"

namespace vkvr {

/// Hands each worker task its generator. Not for worker threads: the order of the calls decides which task
/// draws which numbers.
class RNG_Manager : public Singleton<RNG_Manager> {
public:
    Handle<RNG_Base> createRNG();

    /// Called before the tasks are made, so that task k of every run draws from stock seed set k.
    void resetStockSeeds() const;

private:
    unsigned created_ = 0;
};

} // namespace vkvr
