/*
 * Reads one collateral item and works out at once what it yields at each rating level. The type
 * decides how the value is stressed; the multiplier, the prior charges and a possible cap are then
 * applied. Problems are recorded as errors, and an item with errors keeps amounts of 0. The static
 * tables and ResiRecoveryResults must be filled before an item is constructed, since nothing is
 * looked up again later.
 */
#include "components/CompCollateral.h"

#include "components/LevelRow.h"
#include "utils/Numbers.h"
#include "utils/Vocabulary.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

constexpr int kFirstYearOfLaterHaircuts = 2011;
constexpr std::string_view kOtherType = "other";
constexpr const char* kUnknownCountry = " Missing Data: Collateral Country";

/// The engine knows rating categories only, so notches share their category's scenario.
constexpr std::array<std::string_view, kRatingLevels> kScenarioOfLevel{
    "AAA", "AA", "AA", "AA", "A", "A", "A", "BBB", "BBB", "BBB", "BB", "BB", "BB", "B", "B", "B", "B", "B"};

} // namespace

// The type is translated and the country normalised here because later code compares them with
// fixed words and uses the country as a table key.
CompCollateral::CompCollateral(const ElementIndex& item)
    : id_(GetElementValue<std::string>(item, "ID").value),
      type_(TranslateEntry(GetElementValue<std::string>(item, "Type"), uiCltTypeMap).value),
      country_(NormalizeEntryValue(GetElementValue<std::string>(item, "Cntry")).value),
      value_(GetElementValue<double>(item, "Val").valueOr(0.0)),
      multiplier_(GetElementValue<double>(item, "CltMult").valueOr(1.0)),
      priorCharges_(GetElementValue<double>(item, "PriorChrg").valueOr(0.0))
{
    // Kept optional because a missing inscription means no cap, whereas an inscription of 0 would
    // cap every amount at 0.
    if (const auto inscription = GetElementValue<double>(item, "MrgtInscrip"); inscription.found())
        mortgageInscription_ = inscription.value;
    // A missing date is no error yet, as only commercial property needs one.
    if (const auto date = GetElementValue<std::string>(item, "ValDate"); date.found())
        valuationDate_ = ParseDate("collateral item '" + id_ + "': ValDate", date.value);

    validate(item);
    if (isValid())
        computeRecoveries();
}

bool CompCollateral::isFirstLienProperty() const
{
    return (type_ == word::kCommercialProperty || type_ == word::kResidentialProperty) &&
           priorCharges_ == 0.0;
}

void CompCollateral::validate(const ElementIndex& item)
{
    if (id_.empty())
        addError(" Missing Data: Collateral ID");
    // Only the presence of the asset ID is checked; its value is not kept.
    if (!GetElementValue<std::string>(item, "aID").found())
        addError(" Missing Data: Collateral Asset ID");
    if (IsNegative(value_))
        addError(" Wrong Data: Collateral less than zero");
    if (IsNegative(priorCharges_))
        addError(" Wrong Data: Priorcharge less than zero");
}

// Expects an item that has passed validate(). Stressing can add errors of its own, hence the
// second check before any amount is stored.
void CompCollateral::computeRecoveries()
{
    const LevelVector stressed = stressedValues();
    if (!isValid())
        return;

    // Elsewhere the engine has already taken the inscription on a home into account.
    const bool capped = mortgageInscription_ && (type_ != word::kResidentialProperty ||
                                                 country_ == "united kingdom" || country_ == "germany");
    for (std::size_t level = 0; level < kRatingLevels; ++level) {
        // A stressed value of 200 with a multiplier of 0.9 and prior charges of 50 leaves 130,
        // which an inscription of 100 cuts to 100. Charges above the value leave 0, not a negative
        // amount.
        const double amount = PositivePart(stressed[level] * multiplier_ - priorCharges_);
        amounts_[level] = capped ? std::min(amount, *mortgageInscription_) : amount;
    }
}

LevelVector CompCollateral::stressedValues()
{
    if (type_ == word::kResidentialProperty)
        return residentialValues();
    if (type_ == word::kCommercialProperty)
        return valuesAfterHaircut();
    if (type_ == kOtherType)
        addError(kUnknownCountry); // This type needs haircuts, and no table has any for it.

    // The remaining types keep their full value at every level.
    LevelVector unstressed;
    unstressed.fill(value_);
    return unstressed;
}

// Looks up the recovery engine's result by this item's ID, so the engine must have run for the
// item beforehand.
LevelVector CompCollateral::residentialValues()
{
    LevelVector values{};
    const NameDoublePairs* byScenario = FindEntry(ResiRecoveryResults, id_);
    if (byScenario == nullptr || byScenario->empty()) {
        addError("[ CompCollateral ] Dwellcore Output empty");
        return values;
    }
    // Several levels read the same scenario: levels 1 to 3 all take "AA". A scenario without a
    // result leaves its levels at 0.
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        if (const double* value = FindEntry(*byScenario, kScenarioOfLevel[level]))
            values[level] = *value;
    return values;
}

LevelVector CompCollateral::valuesAfterHaircut()
{
    if (!valuationDate_) {
        addError(" Missing Data: Collateral ValDate");
        return {};
    }
    // The year alone picks the table: a valuation in 2010 uses the first, one in 2011 the second.
    const LevelRow row = valuationDate_->year() < kFirstYearOfLaterHaircuts
                             ? LevelRow(table::kSmeMvdsCmclPre2011, smeMvdsCmclPre2011, country_)
                             : LevelRow(table::kSmeMvdsCmclPost2010, smeMvdsCmclPost2010, country_);
    // No early return is needed after an error, because computeRecoveries discards the values of
    // an item that is no longer valid.
    if (!row.exists())
        addError(kUnknownCountry);
    const LookupResult<LevelVector> haircuts = row.levels();
    if (!haircuts.found())
        addError("[ CompCollateral ] " + haircuts.error);

    LevelVector values;
    // A haircut of 0.35 on a value of 200 leaves 130. The clamp keeps the result between 0 and the
    // full value, even for a haircut below 0 or above 1.
    std::ranges::transform(haircuts.value, values.begin(),
                           [this](double haircut) { return value_ * ClampToUnitInterval(1.0 - haircut); });
    return values;
}

} // namespace vkvr
