#pragma once

#include "math/random/RNG_Manager.h"
#include "platform/CacheLine.h"

#include <span>

namespace vkvr {

/// The source of one task's latent values: one standard normal per issuer and trial, low when the issuer
/// fares badly.
class alignas(kCacheLine) Correlation {
public:
    virtual ~Correlation() = default;
    Correlation(const Correlation&) = delete;
    Correlation& operator=(const Correlation&) = delete;

    /// The values of the next trial, in issuer order; valid until the next draw.
    virtual std::span<const double> draw() = 0;

protected:
    Correlation() = default;

    RNG_Base& generator() { return *generator_; }

private:
    Handle<RNG_Base> generator_ = RNG_Manager::instance().createRNG();
};

} // namespace vkvr
