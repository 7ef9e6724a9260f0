#pragma once

#include "SimCorrelation/Correlation.h"
#include "SimCorrelation/FactorMixer.h"
#include "SimCorrelation/factors/IFactor.h"
#include "utils/Timing.h"

namespace vkvr {

/// What the factor model needs to know of an issuer, and only while it is being built.
struct CorrelatedIssuer {
    const std::string& name;
    const Factors& factors;
};

/// The Gaussian factor copula: issuers are correlated through the factors they share.
/// D. X. Li, "On Default Correlation: A Copula Function Approach", Journal of Fixed Income 9(4), 2000.
///
/// A trial takes one normal per issuer and then one per registered factor. That order is part of the result.
class FactorModelCorrelation final : public Correlation {
public:
    explicit FactorModelCorrelation(std::span<const CorrelatedIssuer> issuers);
    ~FactorModelCorrelation() override;

    std::span<const double> draw() override;

private:
    std::size_t issuerCount_;
    FactorMixer mixer_;
    UnsharedVector<double> latent_;
    UnsharedVector<double> factorDraws_;
    SampledTimer drawTimer_;
};

} // namespace vkvr
