/*
 * Builds asset-backed, commercial real-estate and REIT assets on one base that fixes
 * structured-finance ratings instead of following the deal mode. Subclasses supply the components,
 * and the shared validation step may then replace the ratings it finds. Tranche size is demanded
 * of asset-backed builders and not of the REIT.
 */
#include "DMBuilders/assets/StructuredFinanceBuilders.h"

#include "DMBuilders/Words.h"
#include "components/recovery/TableRecoveries.h"

namespace vkvr {

StructuredFinanceBuilder::StructuredFinanceBuilder(const AssetInput& input, AssetKind kind)
    : BuilderAssetBase(input, kind, RatingsMode::StructuredFinance)
{
    readAgencyRatings();
    parts.ics = MakeHandle<CompICS>();
}

void StructuredFinanceBuilder::PreConstructionValidation()
{
    BuilderAssetBase::PreConstructionValidation();
    requireSeniority();
}

void StructuredFinanceBuilder::ValidateComponents()
{
    BuilderAssetBase::ValidateComponents();
    if (!HasNoMessages())
        return;
    // A higher index is a worse rating, so anything past 'ccc-' is turned into 'D'. The default
    // probability is rebuilt in the same step because it is made from the ratings and would
    // otherwise still reflect the old ones.
    if (parts.ratings->ratingIndex(RatingKind::Derived) > rating::kCCCMinus) {
        parts.ratings = MakeHandle<CompRatings, ICompRatings>("D");
        parts.defaultProbability = MakeHandle<CompDefaultProbability>(*parts.ratings);
    }
    messages.add(parts.thirdRatings->getErrors());
}

BuilderAssetBaseABS::BuilderAssetBaseABS(const AssetInput& input, AssetKind kind)
    : StructuredFinanceBuilder(input, kind), trancheSize_(GetElementValue<double>(element, "ABSTrancheSize"))
{}

void BuilderAssetBaseABS::PreConstructionValidation()
{
    StructuredFinanceBuilder::PreConstructionValidation();
    messages.require(trancheSize_, "ASSET_ABS_TRANCHE_SIZE");
}

void BuilderAssetBaseABS::makeOwnComponents()
{
    makeRatedComponents();
    parts.recovery = MakeHandle<RecoveryABS, Recovery>(recoveryInputs, trancheSize_.value);
    if (recoveryInputs.seniority != word::kSenior)
        parts.thirdRatings = MakeHandle<CompRatings, ICompRatings>(ReadWordOrBlank(element, "ABSZeroRat"));
}

void BuilderAssetBaseREIT::makeOwnComponents()
{
    makeRatedComponents();
    parts.recovery = MakeHandle<RecoveryCorp, Recovery>(recoveryInputs);
}

} // namespace vkvr
