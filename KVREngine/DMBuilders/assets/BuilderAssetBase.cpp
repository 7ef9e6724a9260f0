/*
 * Does the work that the asset builders share. The constructor reads the keys without judging
 * them, the first phase turns missing ones into messages, and from then on a message stops each
 * later step until the last phase files them all. Derived builders add their part through
 * makeOwnComponents, which fills the same AssetParts from which MakeProduct makes the asset. What
 * they read or require themselves has to be in place before MakeComponents runs.
 */
#include "DMBuilders/assets/BuilderAssetBase.h"

#include "DMBuilders/Words.h"
#include "platform/Log.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

/// The residential analysis puts the same key into the collateral items; those are not the asset's.
Date ReadBalanceDate(const ElementIndex& element)
{
    const auto text = GetElementValue<std::string>(element.outside(tag::kCollateralItem), tag::kBalanceDate);
    // Without a balance date the evaluation date takes its place. This runs in the constructor, so
    // a text that is no date throws before any phase has begun.
    return text.found() ? ParseDate(tag::kBalanceDate, text.value)
                        : SimulationConfiguration::instance().evaluationDate;
}

} // namespace

ComponentTimers& ComponentTimers::operator+=(const ComponentTimers& other)
{
    rating += other.rating;
    recovery += other.recovery;
    defaultProbability += other.defaultProbability;
    amortisation += other.amortisation;
    return *this;
}

// The initialisers read through the member element, so it must stay declared before the others.
// The maturity is left as text here and parsed in MakeComponents, once it is known to be present.
BuilderAssetBase::BuilderAssetBase(const AssetInput& input, AssetKind kind, RatingsMode mode)
    : element(input.element),
      country(ReadWord(element, tag::kCountry)), ratingInputs{.vireo = {ReadWordOrBlank(element, "VRat"),
                                                                        ReadWordOrBlank(element, "VStatus")},
                                                              .mode = mode},
      amortisationProfile(ReadIndexedMap(element, "AoSch").value),
      id_(GetElementValue<std::string>(element, tag::kAssetId)), position_(input.position),
      notional_(GetElementValue<double>(element, tag::kParValue)),
      maturityDate_(GetElementValue<std::string>(element, "MatDate")), balanceDate_(ReadBalanceDate(element))
{
    parts.kind = kind;
    parts.name = GetElementValue<std::string>(element, "AName").valueOr(std::string(word::kNoName));
    parts.id = id_.value;
    parts.xmlIndex = position_.value;
    parts.notional = notional_.value;
    parts.evaluationDate = SimulationConfiguration::instance().evaluationDate;
    parts.issuer = input.issuer;
    readRecoveryInputs();
}

/// Rates given for the asset beat an estimate, and an estimate beats the tables.
void BuilderAssetBase::readRecoveryInputs()
{
    recoveryInputs.multiplier = GetElementValue<double>(element, "RRMlt").valueOr(1.0);
    if (const auto estimate = GetElementValue<double>(element, "RREstimate"); estimate.found()) {
        recoveryInputs.mode = RecoveryMode::Estimate;
        recoveryInputs.estimate = estimate.value;
    }
    // Coming second is what gives these rates precedence: with both keys present the mode set
    // above is overwritten, though the estimate stays stored. With neither, the mode keeps its
    // initial value.
    if (auto rates = ReadIndexedVector(element, "RRASp"); rates.found()) {
        recoveryInputs.mode = RecoveryMode::AssetSpecific;
        recoveryInputs.assetSpecificRates = std::move(rates.value);
    } else {
        // Fills one neutral rate per rating level, so the vector is never left empty when the deal
        // gives none.
        recoveryInputs.assetSpecificRates.assign(kRatingLevels, 1.0);
    }
}

void BuilderAssetBase::readAgencyRatings()
{
    ratingInputs.moodys = {ReadWordOrBlank(element, "MRat"), ReadWordOrBlank(element, "MStatus")};
    ratingInputs.sp = {ReadWordOrBlank(element, "SPRat"), ReadWordOrBlank(element, "SPStatus")};
}

void BuilderAssetBase::PreConstructionValidation()
{
    messages.require(id_, "ASSET_ID");
    messages.require(position_, "XML Index");
    messages.require(notional_, "ASSET_NOTIONALS");
    messages.require(maturityDate_, "ASSET_MATURITIES");
    messages.require(country, "ASSET_COUNTRIES");
}

// Call it before MakeComponents: only then does a missing seniority keep the components from being
// made.
void BuilderAssetBase::requireSeniority()
{
    const auto seniority = ReadWord(element, "Seniority");
    messages.require(seniority, "ASSET_CORPORATE_SENIORITY");
    recoveryInputs.seniority = seniority.value;
}

void BuilderAssetBase::MakeComponents()
{
    if (!HasNoMessages())
        return;
    // Maturity and country are set before makeOwnComponents because the derived builders draw on
    // them, for instance through scheduleDates.
    parts.maturity = ParseDate("MatDate", maturityDate_.value);
    recoveryInputs.country = country.value;
    parts.pdMultiplier = MakeHandle<CompPDMltp, ICompPDMltp>(
        GetElementValue<double>(element, "PDMlt").valueOr(1.0), multiplierFlags);
    makeOwnComponents();
}

// The ratings come first, since the default probability is computed from them. The schedule needs
// the maturity that MakeComponents has already parsed.
void BuilderAssetBase::makeRatedComponents()
{
    parts.ratings = MakeHandle<CompRatings, ICompRatings>(ratingInputs);
    parts.defaultProbability = MakeHandle<CompDefaultProbability>(*parts.ratings);
    parts.amortisation = MakeHandle<AmoSchedule>(amortisationProfile, scheduleDates());
}

void BuilderAssetBase::makeMarkableIcs()
{
    parts.ics = MakeHandle<CompICS>(IsYes(ReadWord(element, "OCUS").value));
}

ScheduleDates BuilderAssetBase::scheduleDates() const
{
    return {.valuation = parts.evaluationDate, .origination = balanceDate_, .maturity = parts.maturity};
}

void BuilderAssetBase::ValidateComponents()
{
    // Messages are only ever added, so none now means none when MakeComponents ran. The components
    // have therefore been made and can be dereferenced, provided that makeOwnComponents set them
    // all.
    if (!HasNoMessages())
        return;
    messages.add(parts.ratings->getErrors());
    messages.add(parts.recovery->getErrors());
    messages.add(parts.pdMultiplier->getErrors());
    messages.add(parts.amortisation->getErrors());
    messages.add(parts.defaultProbability->getErrors());
}

void BuilderAssetBase::MakeProduct()
{
    if (HasNoMessages())
        product = MakeHandle<AssetBase>(parts);
}

void BuilderAssetBase::PostConstructionValidation()
{
    // Has to precede the test below, because an asset that finds itself invalid adds its errors to
    // the messages here.
    dropInvalidProduct();
    if (HasNoMessages())
        return;
    messages.file(MessageCategory::Asset, id_.value,
                  DescribeInput("asset", id_.value, tag::kAsset, position_.value));
    logInvalidCollateral();
}

/// The recovery component says only that an item is invalid, not which or why.
void BuilderAssetBase::logInvalidCollateral() const
{
    // The recovery is null when an earlier message kept the components from being made, and not
    // every recovery has collateral items.
    const CollateralItems* items = parts.recovery.null() ? nullptr : parts.recovery->getCollateralItems();
    if (items == nullptr)
        return;
    for (const auto& item : *items)
        for (const std::string& text : item->getErrors())
            VKVR_LOG(LM_ERROR, "%M %I(%t) Collateral item '%s' of asset '%s': %s\n", item->getId().c_str(),
                     id_.value.c_str(), text.c_str());
}

} // namespace vkvr
