/*
 * Builds a small-business loan from a bank's record, with lookup maps that translate the bank's
 * own codes. Validation does more than check: it also settles the days of delinquency and the
 * one-year default probability, so it has to run before the components are made. Those are then
 * built under timers, with the ratings ahead of the default probability that reads them. The
 * recovery cap and the amortisation method are kept as words and turned into enum values at the
 * point of use.
 */
#include "DMBuilders/assets/BuilderAssetBaseSME.h"

#include "DMBuilders/Words.h"
#include "components/RepaymentPlans.h"
#include "components/recovery/RecoverySME.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Timing.h"

namespace vkvr {
namespace {

enum class AmortisationMethod { Linear = 1, Annuity = 2 };

constexpr double kDaysPerMissedPayment = 30.0;
constexpr std::string_view kDelinquencyLabel = "ASSET_DELINQUENCY_STATUS";

NameMap<RecoveryCap> buildRecoveryCapMap()
{
    return {{"cap", RecoveryCap::Cap}, {"rate", RecoveryCap::Rate}, {"", RecoveryCap::Rate}};
}

NameMap<AmortisationMethod> buildAmortisationMethodMap()
{
    return {{"linear", AmortisationMethod::Linear}, {"annuity", AmortisationMethod::Annuity}};
}

const NameMap<RecoveryCap> kRecoveryCaps = buildRecoveryCapMap();
const NameMap<AmortisationMethod> kAmortisationMethods = buildAmortisationMethodMap();

std::string OutOfBounds(std::string_view label)
{
    return Concat({" Value outside of permissable bounds ", label});
}

} // namespace

BuilderAssetBaseSME::BuilderAssetBaseSME(const AssetInput& input)
    : BuilderAssetBase(input, AssetKind::CorporateSme, SimulationConfiguration::instance().dealMode),
      capWord_(ReadWord(element, "RRASCap").value),
      amortisationMethod_(ReadWord(element, "SMEAmM", uiAmoMethodMap).value),
      paymentFrequency_(ReadWord(element, "SMEAmF", uiPayFrequencyMap)),
      interestRate_(GetElementValue<double>(element, "SMEIR"))
{
    // Read through the bank's code map, which must therefore be filled before the builder is
    // constructed.
    country = ReadWord(element, tag::kCountry, uiCountryMap);
    parts.interest.rateBasis = ReadWord(element, "SMEIRB", uiLoanInterestBasisMap).value;
    parts.interest.margin = GetElementValue<double>(element, "SMEIRM").value;
    parts.interest.rate = interestRate_.value;
}

void BuilderAssetBaseSME::PreConstructionValidation()
{
    BuilderAssetBase::PreConstructionValidation();
    if (!kRecoveryCaps.contains(capWord_))
        messages.add(" Missing Data; AS RR CAP");
    checkDelinquency();
    checkOneYearPD();
    checkRepaymentTerms();
}

void BuilderAssetBaseSME::checkDelinquency()
{
    LookupResult<int> days = GetElementValue<int>(element, "SMEDeld");
    // A figure in days wins over a count of missed payments. Three missed payments become 30 times
    // 3, or 90 days. Because the whole lookup result is replaced, the requirement below then
    // judges the second key, not the first.
    if (!days.found()) {
        days = GetElementValue<int>(element, "SMEDel");
        days.value = TruncateToInt(kDaysPerMissedPayment * days.value);
    }
    messages.require(days, kDelinquencyLabel);
    if (days.value < 0)
        messages.add(OutOfBounds(kDelinquencyLabel));
    parts.daysDelinquent = days.value;
}

void BuilderAssetBaseSME::checkOneYearPD()
{
    const auto given = GetElementValue<double>(element, "SMEPDOneY");
    parts.oneYearPDInput = given.value;
    // A given probability wins over the bank's rating. Without one, a rating found in the map
    // supplies it, and an unknown rating is logged and leaves the value as the first lookup
    // returned it.
    if (!given.found()) {
        const auto bankRating = GetElementValue<std::string>(element, "SMEBankIR");
        if (const double* mapped = FindEntry(uiBankIrMap, bankRating.value))
            parts.oneYearPDInput = *mapped;
        else if (bankRating.found())
            VKVR_LOG(LM_WARNING, "%M %I(%t) Ignored 'SMEBankIR' of asset '%s': UI_BANK_IR_MAP has no '%s'\n",
                     parts.id.c_str(), bankRating.value.c_str());
    }
    // Runs after the fallback so that a value from the map is held to the same range as a given
    // one; 1.2 is reported from either source.
    if (IsOutsideUnitInterval(parts.oneYearPDInput))
        messages.add(OutOfBounds("ASSET_ONE_YEAR_PD"));
}

void BuilderAssetBaseSME::checkRepaymentTerms()
{
    // An unrecognised method is no error: makeAmortisation then builds a plain schedule, which is
    // given neither the rate nor the frequency.
    if (!kAmortisationMethods.contains(amortisationMethod_))
        return;
    if (!interestRate_.found())
        messages.add(" Missing Data; INTEREST RATE");
    if (!paymentFrequency_.found())
        messages.add(" Missing Data; PAYMENT FREQUENCY");
}

void BuilderAssetBaseSME::makeOwnComponents()
{
    parts.ratings =
        Timed(timers.rating, [this] { return MakeHandle<CompRatings, ICompRatings>(ratingInputs); });
    parts.recovery = Timed(timers.recovery, [this] { return makeRecovery(); });
    parts.defaultProbability = Timed(timers.defaultProbability, [this] {
        return MakeHandle<CompDefaultProbabilitySME, CompDefaultProbability>(
            *parts.ratings, parts.daysDelinquent, parts.oneYearPDInput);
    });
    parts.amortisation = Timed(timers.amortisation, [this] { return makeAmortisation(); });
    makeMarkableIcs();
}

Handle<Recovery> BuilderAssetBaseSME::makeRecovery()
{
    CollateralItems collateral;
    for (const DOMElement* item : element.all(tag::kCollateralItem))
        collateral.push_back(MakeHandle<CompCollateral>(item));

    // The at call throws for a word outside the map, so the word must have passed the check in
    // PreConstructionValidation.
    const RecoveryCap cap = kRecoveryCaps.at(capWord_);
    // The mode has to change before the recovery is made, since recoveryInputs is handed to its
    // constructor; in the rate case it stays as it was.
    if (cap == RecoveryCap::Cap)
        recoveryInputs.mode = RecoveryMode::Tables;
    return MakeHandle<RecoverySME, Recovery>(recoveryInputs, parts.notional, cap, std::move(collateral));
}

Handle<AmoSchedule> BuilderAssetBaseSME::makeAmortisation() const
{
    const AmortisationMethod* method = FindEntry(kAmortisationMethods, amortisationMethod_);
    if (method == nullptr)
        return MakeHandle<AmoSchedule>(amortisationProfile, scheduleDates());
    if (*method == AmortisationMethod::Linear)
        return MakeHandle<AmoScheduleLinear, AmoSchedule>(amortisationProfile, scheduleDates(),
                                                          paymentFrequency_.value);
    return MakeHandle<AmoScheduleAnnuity, AmoSchedule>(amortisationProfile, scheduleDates(),
                                                       paymentFrequency_.value, interestRate_.value);
}

} // namespace vkvr
