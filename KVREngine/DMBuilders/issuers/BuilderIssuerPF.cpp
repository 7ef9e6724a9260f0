/*
 * Builds the issuer of a project, or a sovereign, and gives it a country-region factor, with
 * industry factors added for sovereigns. The country must be settled before becomeSovereign runs,
 * because membership of the euro area decides the issuer type and the id. Euro-area sovereigns
 * share one id through a static member, so the order in which they are built decides which id they
 * take.
 */
#include "DMBuilders/issuers/BuilderIssuerPF.h"

#include "DMBuilders/IBuilderManager.h"
#include "DMBuilders/Words.h"
#include "SimCorrelation/factors/GeographicFactors.h"
#include "utils/Text.h"

#include <algorithm>

namespace vkvr {
namespace {

// Matched by exact comparison, so these names have to be in the same normalised form as the
// country.
constexpr std::string_view kEuroArea[] = {
    "austria", "belgium",    "cyprus", "estonia",     "finland",  "france",   "germany",  "greece", "ireland",
    "italy",   "luxembourg", "malta",  "netherlands", "portugal", "slovakia", "slovenia", "spain"};

} // namespace

BuilderIssuerPF::BuilderIssuerPF(const IssuerInput& input)
    : CommonIssuerBuilder(input, AssetKind::ProjectFinance),
      localRegion_(ReadWord(input.element, tag::kLocalRegion))
{
    if (auto ofRegion = FindStringEntry(localRegion_.value, localRegionsCountryMap); ofRegion.found())
        country = std::move(ofRegion);
    else
        messages.add("[ Builder Issuer PF ] No country found for Local REgion '" + localRegion_.value + "'.");

    if (ReadWord(input.element, "IType").value == word::kSovereign)
        becomeSovereign();
}

BuilderIssuerPF::BuilderIssuerPF(const LookupResult<int>& id, const std::string& sovereignCountry)
    : CommonIssuerBuilder({id, nullptr, "the sovereign of '" + sovereignCountry + "'"},
                          AssetKind::SovereignCompanion),
      localRegion_{Normalize(sovereignCountry)}
{
    // With no element to read, the base constructor finds neither name nor country, so both are
    // set here.
    identity.name = "Sovereign" + sovereignCountry;
    country = localRegion_;
    becomeSovereign();
}

void BuilderIssuerPF::becomeSovereign()
{
    if (std::ranges::find(kEuroArea, country.value) == std::end(kEuroArea)) {
        identity.issuerType = AssetKind::Sovereign;
        return;
    }
    identity.issuerType = AssetKind::EuroAreaSovereign;
    // If the first euro-area sovereign has id 12, it keeps 12 and stores it; the next, arriving
    // with 15, takes 12 as well.
    identity.id = euroAreaSovereignId.value_or(identity.id);
    euroAreaSovereignId = identity.id;
}

void BuilderIssuerPF::PreConstructionValidation()
{
    CommonIssuerBuilder::PreConstructionValidation();
    messages.require(localRegion_, " LOCAL REGION ");
}

void BuilderIssuerPF::makeOwnFactors()
{
    make<CountryRegionFactor>(FactorKind::CountryRegion, identity.assetKind, localRegion_.value);
    // becomeSovereign changes issuerType and leaves assetKind alone, so this test picks out
    // sovereigns, even one read from the deal as a project-finance issuer.
    if (identity.issuerType != AssetKind::ProjectFinance)
        makeIndustryFactors(AssetKind::Corporate, word::kSovereign);
}

Handle<Issuer> BuildSovereignIssuer(int issuerId, const std::string& country)
{
    BuilderIssuerPF builder({issuerId}, country);
    return IBuilderManager<Handle<Issuer>>().BuildProduct(builder);
}

} // namespace vkvr
