/*
 * Joins the generator, the factor registry and the mixer into one draw per trial. The registry
 * must be complete before construction, since it fixes both the columns of the loading matrix and
 * the number of factor draws.
 */
#include "SimCorrelation/FactorModelCorrelation.h"

#include "SimCorrelation/FactorRegistry.h"

namespace vkvr {
namespace {

SparseMatrix LoadingsOf(std::span<const CorrelatedIssuer> issuers)
{
    VKVR_LOG(LM_INFO, "%M %I Number Issuers In Factor Model Corrleation : %d\n",
             static_cast<int>(issuers.size()));
    std::vector<const Factors*> factorsByIssuer;
    factorsByIssuer.reserve(issuers.size());
    for (const CorrelatedIssuer& issuer : issuers) {
        VKVR_LOG(LM_INFO, "%M %I Factor Model Issuer Name  : %s\n", issuer.name.c_str());
        factorsByIssuer.push_back(&issuer.factors);
    }
    return BuildLoadingMatrix(factorsByIssuer);
}

} // namespace

// latent_ takes its size from mixer_, so mixer_ must stay declared before it.
FactorModelCorrelation::FactorModelCorrelation(std::span<const CorrelatedIssuer> issuers)
    : issuerCount_(issuers.size()), mixer_(LoadingsOf(issuers)), latent_(mixer_.paddedIssuerCount()),
      factorDraws_(RegisteredFactors().size())
{}

FactorModelCorrelation::~FactorModelCorrelation()
{
    VKVR_LOG(LM_INFO, "%M %I(%t) [ FactorModelCorrelation ] total elapsed time: %f s\n",
             drawTimer_.seconds());
}

std::span<const double> FactorModelCorrelation::draw()
{
    // Leaves out the mixer's spare entry, which therefore uses up no random number and is not
    // returned. mix() overwrites these values, so each trial must fill them afresh.
    const std::span issuerValues = std::span(latent_).first(issuerCount_);
    drawTimer_.time([&] {
        generator().fillStandardNormals(issuerValues);
        generator().fillStandardNormals(factorDraws_);
        mixer_.mix(latent_, factorDraws_);
    });
    return issuerValues;
}

} // namespace vkvr
