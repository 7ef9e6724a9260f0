/*
 * Turns the element of a corporate asset into its ratings, interest terms, recovery and shares in
 * inner tranches. The constructor reads most inputs, validation gathers complaints in the shared
 * messages, and the component step builds from what those two left in the inherited members.
 * Tranches are checked before they are matched by id to the asset's weights.
 */
#include "DMBuilders/assets/BuilderAssetBaseCorp.h"

#include "DMBuilders/Words.h"
#include "components/recovery/TableRecoveries.h"
#include "platform/Log.h"
#include "utils/Text.h"

namespace vkvr {

BuilderAssetBaseCorp::BuilderAssetBaseCorp(const AssetInput& input, InnerCdos tranches)
    : BuilderAssetBase(input, AssetKind::Corporate, SimulationConfiguration::instance().dealMode),
      tranches_(std::move(tranches))
{
    readAgencyRatings();
    ratingInputs.marketImplied = ReadWordOrBlank(element, "CoMIRRat");
    multiplierFlags = {IsYes(ReadWord(element, "CoCEOA").value), IsYes(ReadWord(element, "CoCER").value)};

    InterestTerms& interest = parts.interest;
    interest.rateBasis = ReadWord(element, "CorpIRB").value;
    interest.margin = GetElementValue<double>(element, "CorpIRM").valueOr(interest.margin);
    interest.floor = GetElementValue<double>(element, "CorpIRFloor").valueOr(interest.floor);
    interest.recoveryTime = GetElementValue<double>(element, "RRTime").valueOr(interest.recoveryTime);
}

void BuilderAssetBaseCorp::PreConstructionValidation()
{
    BuilderAssetBase::PreConstructionValidation();
    requireSeniority();
    messages.require(ReadWord(element, tag::kIndustry), "ASSET_CORPORATE_INDUSTRY");

    std::string complaint;
    // Each invalid tranche appends to one string, so two of them give a single message that holds
    // the phrase twice.
    for (const auto& tranche : tranches_)
        if (!tranche->isValid())
            complaint += " Invalid Inner CDO ";
    if (!complaint.empty())
        messages.add(complaint);
}

void BuilderAssetBaseCorp::makeOwnComponents()
{
    makeRatedComponents();
    makeMarkableIcs();
    parts.recovery = MakeHandle<RecoveryCorp, Recovery>(recoveryInputs);
    joinTranches();
}

void BuilderAssetBaseCorp::joinTranches()
{
    std::map<int, double> weights = ReadIndexedMap(element, "CoCDO").value;
    // The extract call takes the entry out of the map even when its weight is not positive, so the
    // loop below sees just the ids without a tranche. With weights 1: 0.4 and 7: 0.2 and tranche 1
    // alone, the asset joins tranche 1 at 0.4 and 7 draws the warning.
    for (const auto& tranche : tranches_)
        if (const auto weight = weights.extract(tranche->getId()); weight && weight.mapped() > 0.0)
            parts.participations.push_back({tranche, tranche->getMaturityMonths(), weight.mapped()});

    for (const auto& [trancheId, weight] : weights)
        if (weight > 0.0)
            VKVR_LOG(LM_WARNING,
                     "%M %I(%t) Ignored an entry of 'CoCDO' of asset '%s': there is no tranche %d\n",
                     parts.id.c_str(), trancheId);
}

} // namespace vkvr
