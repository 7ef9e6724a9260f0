#pragma once

#include "SimCorrelation/factors/IFactor.h"
#include "math/SparseMatrix.h"

#include <set>
#include <span>

/// The distinct factors of all issuers of the current run. Not for worker threads.
namespace vkvr {

using FactorSet = std::set<Handle<IFactor>, FactorPtrLess>;

const FactorSet& RegisteredFactors();

/// Enters the factor unless an equal one is there. Returns the object for the issuer to keep: the registered
/// one when it is alike in every way, so that 100,000 issuers share a few hundred factors.
const Handle<IFactor>& RegisterFactor(const Handle<IFactor>& factor);

void ClearFactorRegistry();

/// One row per issuer and one column per registered factor, holding the issuer's own loadings. A factor that
/// is not registered is left out.
SparseMatrix BuildLoadingMatrix(std::span<const Factors* const> factorsByIssuer);

} // namespace vkvr
