/*
 * Turns the recovery inputs into one rate for each rating level. The base constructor normalises
 * and checks the inputs, collecting errors; a derived constructor adds its own checks and then
 * calls computeRates, which takes the rates from an estimate, a given vector or the tables. Rows
 * are looked up in static tables, so these must be filled before an object is made. An error at
 * any stage leaves the rates at zero.
 */
#include "components/recovery/Recovery.h"

#include "components/RatingScales.h"
#include "components/recovery/EstimateLabels.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

#include <cmath>

namespace vkvr {

Recovery::Recovery(RecoveryInputs inputs) : inputs_(std::move(inputs))
{
    // Row keys are built from these two texts, so they must be normalised before validate looks up
    // the first row.
    inputs_.country = Normalize(inputs_.country);
    inputs_.seniority = Normalize(inputs_.seniority);
    validate();
    // The key is the seniority without a country. A missing row is no error here; the quoted rate
    // then stays empty.
    if (const LevelRow anyCountry = ratingRow(inputs_.seniority); anyCountry.exists())
        fixedRate_ = require(anyCountry)[rating::kBB];
}

void Recovery::validate()
{
    // The country needs a sovereign row even when the asset is not exposed to it; exposure decides
    // only whether the rates are kept.
    const LevelRow sovereign = corporateRow(countryKey(word::kSovereign));
    if (!sovereign.exists())
        addError(Concat({"[ Recovery ] Invalid Sovereign Recovery Rate '", sovereign.levels().error, "'."}));
    else if (inputs_.exposedToSovereign)
        sovereignRates_ = require(sovereign);

    if (IsNegative(inputs_.multiplier))
        addError("[ Recovery ] Invalid RecoveryAdj '" + DoubleToGeneralString(inputs_.multiplier) + "'.");
    if (inputs_.mode == RecoveryMode::Estimate && IsOutsideUnitInterval(inputs_.estimate))
        addError("[ Recovery ] Invalid FixedRR '" + DoubleToGeneralString(inputs_.estimate) + "'.");
    if (inputs_.mode == RecoveryMode::AssetSpecific) {
        if (inputs_.assetSpecificRates.size() != kRatingLevels)
            addError("[ Recovery ] Invalid VECTOR size asset specific RR.");
        else if (std::ranges::any_of(inputs_.assetSpecificRates, IsOutsideUnitInterval))
            addError("[ Recovery ] Invalid Asset specific RR.");
    }
}

// Call it from the derived constructor: tableRates is pure virtual and cannot be reached while the
// base is being constructed.
void Recovery::computeRates()
{
    if (!isValid())
        return;
    const LevelVector rates = ratesOfMode();
    // Asked again because the lookups in ratesOfMode can add errors themselves. The clamp is
    // needed since a multiplier above 1 can lift a rate past 1: 0.6 times 2 becomes 1, not 1.2.
    if (isValid())
        std::ranges::transform(rates, rates_.begin(), ClampToUnitInterval);
}

LevelVector Recovery::ratesOfMode()
{
    if (inputs_.mode == RecoveryMode::Estimate)
        return scaled(estimateRates());
    if (inputs_.mode == RecoveryMode::AssetSpecific) {
        LevelVector rates;
        // The copy does not check the length. It relies on validate having rejected any vector
        // without exactly kRatingLevels values.
        std::ranges::copy(inputs_.assetSpecificRates, rates.begin());
        return scaled(rates);
    }
    return tableRates();
}

/// Between the rows of the two neighbouring estimates; a higher estimate never lowers a rate.
LevelVector Recovery::estimateRates()
{
    static const std::map<int, std::string> labels = buildRecoveryEstimateLabels();
    const double percent = inputs_.estimate * 100.0;
    // An estimate of 0.37 gives 37 %, the rows 35 and 40 and a weight of 2 / 5 = 0.4. At 100 %
    // both rows are the same, as there is no row 105. The labels exist only from 0 to 100, so the
    // estimate must have been checked before.
    const int below = kEstimateStep * TruncateToInt(std::floor(percent / kEstimateStep));
    const int above = std::min(below + kEstimateStep, kHighestEstimate);
    const double weight = PositivePart(percent - below) / kEstimateStep;

    LevelVector rates = require(ratingRow(countryKey(labels.at(below))));
    const LevelVector higher = above == below ? rates : require(ratingRow(countryKey(labels.at(above))));
    // With a weight of 0.4, rates of 0.30 and 0.40 give 0.34. If the higher row had 0.25, the
    // difference would count as 0 and the rate would stay 0.30.
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        rates[level] += weight * PositivePart(higher[level] - rates[level]);
    return rates;
}

LevelVector Recovery::scaled(LevelVector rates) const
{
    for (double& rate : rates)
        rate *= inputs_.multiplier;
    return rates;
}

double Recovery::getRecoveryForRating(std::string_view rating) const
{
    // The cast turns a negative index into a huge one, so that at() throws for it as for any other
    // index out of range.
    return rates_.at(static_cast<std::size_t>(letterScaleIndex(rating)));
}

std::optional<double> Recovery::getQuotedRate() const
{
    return inputs_.mode == RecoveryMode::Estimate ? inputs_.estimate : fixedRate_;
}

std::string Recovery::countryKey(std::string_view text) const
{
    return Concat({inputs_.country, " ", text});
}

LevelRow Recovery::ratingRow(std::string key)
{
    return {table::kRatingRecoveryRates, ratingRecoveryRates, std::move(key)};
}

LevelRow Recovery::corporateRow(std::string key)
{
    return {table::kCorporateRecoveryRates, corporateRecoveryRates, std::move(key)};
}

LevelVector Recovery::require(const LevelRow& row)
{
    const LookupResult<LevelVector> levels = row.levels();
    if (!levels.found())
        addError("[ Recovery ] " + levels.error);
    return levels.value;
}

} // namespace vkvr
