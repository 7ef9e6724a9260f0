/*
 * Runs the steps shared by issuer builders: check the country and id, make the factors, validate
 * them, file the messages and make the issuer. Factors are stored by slot, the common four first
 * and then the subclass's own. A complaint from the first check leaves the factor map empty, which
 * validation then reports as well.
 */
#include "DMBuilders/issuers/CommonIssuerBuilder.h"

#include "DMBuilders/Words.h"
#include "SimCorrelation/FactorRegistry.h"
#include "SimCorrelation/FactorValidator.h"
#include "SimCorrelation/factors/CorporateFactors.h"
#include "SimCorrelation/factors/GeographicFactors.h"
#include "utils/Numbers.h"

#include <algorithm>

namespace vkvr {

CommonIssuerBuilder::CommonIssuerBuilder(const IssuerInput& input, AssetKind kind)
    : identity{.id = input.id.value,
               .name =
                   GetElementValue<std::string>(input.element, "IName").valueOr(std::string(word::kNoName)),
               .issuerType = kind,
               .assetKind = kind},
      country(ReadWord(input.element, tag::kCountry)), hasId_(input.id.found()), subject_(input.subject)
{}

void CommonIssuerBuilder::PreConstructionValidation()
{
    messages.require(country, " ASSET_COUNTRIES ");
    if (!hasId_)
        messages.addMissing(" ISSUER_ID ");
}

void CommonIssuerBuilder::MakeComponents()
{
    if (!HasNoMessages())
        return;
    make<GlobalBaseFactor>(FactorKind::GlobalBase, identity.assetKind);
    make<EmergingMarketFactor>(FactorKind::EmergingMarket, identity.assetKind, country.value);
    make<RegionFactor>(FactorKind::Region, identity.assetKind, country.value);
    make<CountryFactor>(FactorKind::Country, identity.assetKind, country.value);
    makeOwnFactors();
}

// The family is a parameter because it can differ from the issuer's own kind: a sovereign passes
// the corporate one.
void CommonIssuerBuilder::makeIndustryFactors(AssetKind kind, std::string_view industry)
{
    make<IndustryFactor>(FactorKind::Industry, kind, industry);
    make<IndustrySectorFactor>(FactorKind::IndustrySector, kind, industry);
    make<LocalIndustryFactor>(FactorKind::LocalIndustry, kind, country.value, industry);
}

void CommonIssuerBuilder::ValidateComponents()
{
    if (factors_.empty())
        messages.add(" No Factors Created ");

    // Failed factors are equal to each other, so an unknown country is reported once, not four times.
    FactorSet distinct;
    for (const auto& [slot, factor] : factors_)
        distinct.insert(factor);
    // for_each hands back the functor it was given, which is how the complaints gathered by a
    // temporary validator are reached.
    messages.add(std::for_each(distinct.begin(), distinct.end(), FactorValidator()).getMessages());
    messages.file(MessageCategory::Issuer, IntToString(identity.id), subject_);
}

void CommonIssuerBuilder::MakeProduct()
{
    if (!HasNoMessages())
        return;
    Factors factors;
    factors.reserve(factors_.size());
    // The map yields factors in the order of FactorKind, not of creation. Slots are filled with
    // emplace, so a second factor for the same slot would have been dropped in favour of the
    // first.
    for (const auto& [slot, factor] : factors_)
        factors.push_back(factor);
    product = MakeHandle<Issuer>(identity, factors);
}

} // namespace vkvr
