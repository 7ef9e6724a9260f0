/*
 * Builds a project-finance asset from its element, taking the country from its local region and
 * giving it the ratings of the sovereign beside its own. The region is looked up in the
 * constructor, so the shared region map must be filled before a builder is created. A failed
 * lookup is recorded as a message there, ahead of the later checks.
 */
#include "DMBuilders/assets/BuilderAssetBasePF.h"

#include "DMBuilders/Words.h"
#include "components/recovery/TableRecoveries.h"

namespace vkvr {

BuilderAssetBasePF::BuilderAssetBasePF(const AssetInput& input)
    : BuilderAssetBase(input, AssetKind::ProjectFinance, SimulationConfiguration::instance().dealMode),
      localRegion_(ReadWord(element, tag::kLocalRegion)), sovereignRating_(ReadWord(element, "ISovR"))
{
    readAgencyRatings();
    parts.sovereignExposure = GetElementValue<double>(element, "PFEASD").valueOr(1.0);
    recoveryInputs.exposedToSovereign = true;

    // A miss leaves country as the base class set it, so the message is what marks the asset as
    // unusable.
    if (auto ofRegion = FindStringEntry(localRegion_.value, localRegionsCountryMap); ofRegion.found())
        country = std::move(ofRegion);
    else
        messages.add("[ Builder Asset PF ] No country found for Local REgion '" + localRegion_.value + "'.");
}

void BuilderAssetBasePF::PreConstructionValidation()
{
    BuilderAssetBase::PreConstructionValidation();
    requireSeniority();
    messages.require(localRegion_, "Local Region");
    messages.require(sovereignRating_, "ISovR");
}

void BuilderAssetBasePF::makeOwnComponents()
{
    makeRatedComponents();
    makeMarkableIcs();
    parts.recovery = MakeHandle<RecoveryCorp, Recovery>(recoveryInputs);

    // Whatever the deal mode, an outlook does not move a sovereign.
    parts.secondRatings = MakeHandle<CompRatings, ICompRatings>(
        RatingInputs{.vireo = {sovereignRating_.value, ReadWordOrBlank(element, "ISovRS")},
                     .mode = RatingsMode::Criteria});
}

void BuilderAssetBasePF::ValidateComponents()
{
    if (!HasNoMessages())
        return;
    BuilderAssetBase::ValidateComponents();
    messages.add(parts.secondRatings->getErrors());
}

} // namespace vkvr
