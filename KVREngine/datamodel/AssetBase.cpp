/*
 * Holds an asset's components and derives the terms, default probabilities and rating figures that
 * the rest of the program reads. The constructor gathers the components' errors first and derives
 * figures only when there are none. The derivations run in a fixed order, because the
 * probabilities need the term. A second constructor ties an asset to another set of tranches
 * without deriving anything again. Later calls judge whether the asset has already defaulted and
 * which scenarios leave a junior tranche nothing.
 */
#include "datamodel/AssetBase.h"

#include "platform/Log.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

constexpr double kHighPD = 0.999;
constexpr int kLastDayBeforeForeclosure = 365;

/// How far the zero-recovery rating of a junior tranche lies from its own, unless the deal gives one.
constexpr int kStandardZeroRecoveryNotches = 3;

} // namespace

AssetBase::AssetBase(AssetParts parts) : parts_(std::move(parts))
{
    validate();
    if (isValid()) {
        // deriveProbabilities reads the term that deriveTerms sets, so this order must stay. For
        // an invalid asset all figures keep their initial values.
        deriveTerms();
        deriveProbabilities();
        deriveRatingFigures();
    }
    VKVR_LOG(LM_DEBUG, "%M %I(%t) %s \n", getDescription());
}

// Figures are taken over as they are, while errors, curves and default terms start out empty.
AssetBase::AssetBase(const AssetBase& source, const InnerCdos& tranches)
    : parts_(source.parts_), figures_(source.figures_)
{
    parts_.participations.clear();
    // Tranches are matched by id. A participation whose id is not among the given tranches is
    // dropped, and its months are read from the new tranche.
    for (const Participation& participation : source.parts_.participations)
        for (const auto& tranche : tranches)
            if (tranche->getId() == participation.tranche->getId())
                parts_.participations.push_back(
                    {tranche, tranche->getMaturityMonths(), participation.weight});
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Copied base asset: %s \n", getDescription());
}

AssetBase::~AssetBase()
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Destroying AssetBase %s \n", getId().c_str());
}

void AssetBase::validate()
{
    if (defaultProbabilitiesBase.empty())
        addError(kNoDefaultProbabilityTable);
    addErrors(parts_.ratings->getErrors());
    addErrors(parts_.secondRatings->getErrors());
    addErrors(parts_.recovery->getErrors());
    addErrors(parts_.thirdRatings->getErrors());
    addErrors(parts_.pdMultiplier->getErrors());
    // Errors of a schedule that does not amortise are ignored, as its dates are not used then.
    if (parts_.amortisation->isAmortising())
        addErrors(parts_.amortisation->getErrors());
    addErrors(parts_.ics->getErrors());
}

void AssetBase::deriveTerms()
{
    const AmoSchedule& schedule = *parts_.amortisation;
    figures_.timeDependent =
        schedule.isAmortising() || !parts_.participations.empty() ||
        SimulationConfiguration::instance().GetStatistics().contains(Statistic::DefaultTiming);

    const int bulletTerm = std::min(getMonthsToMaturity(), kMaxTermMonths);
    figures_.term = schedule.isAmortising() ? schedule.getWeightedAverageLife() : bulletTerm;
    figures_.simulationTerm = schedule.isAmortising() ? schedule.getEndMonth() : bulletTerm;
    // A tranche that runs longer than the asset extends the simulation but not the term: an asset
    // of 60 months in a tranche of 84 has a term of 60 and a simulation term of 84.
    for (const Participation& participation : parts_.participations)
        figures_.simulationTerm =
            std::min(std::max(figures_.simulationTerm, participation.months), kMaxTermMonths);
}

void AssetBase::deriveProbabilities()
{
    const CompDefaultProbability& probability = *parts_.defaultProbability;
    const double multiplier = parts_.pdMultiplier->effectiveMultiplier();

    // The multiplier counts here, though not in the probabilities stored below: 0.5 with a
    // multiplier of 2 is 1.0 and passes the limit.
    figures_.highPD = multiplier * probability.assetPd(1) >= kHighPD;
    figures_.oneYearPD = probability.assetPd(kOneYearRow);
    figures_.tenYearPD = probability.assetPd(kTenYearRow);
    figures_.maturityPD = probability.assetPd(static_cast<std::size_t>(figures_.term));
    // Clamped before the severity is applied, so that the loss rate cannot exceed the severity: a
    // probability of 0.5 with a multiplier of 3 counts as 1, not 1.5.
    figures_.expectedLossRate = getCccLossSeverity() * ClampToUnitInterval(multiplier * figures_.maturityPD);
}

void AssetBase::deriveRatingFigures()
{
    const int derived = getDerivedRatingIndex();
    const int zeroRecovery = parts_.thirdRatings->ratingIndex(RatingKind::Vireo);
    // A derived index of 9 and a zero-recovery index of 6 give -3; an index of 11 would give 2,
    // which is cut to 0. A blank rating takes the standard distance.
    figures_.notchDifference =
        zeroRecovery == rating::kBlank ? -kStandardZeroRecoveryNotches : std::min(zeroRecovery - derived, 0);

    const Double2DArray& matrix = defaultProbabilitiesBase;
    // The table may be too short or lack the rating's column. The asset then becomes invalid at
    // this late point, although validate passed.
    if (matrix.size() > kTenYearRow && derived < std::ssize(matrix[kTenYearRow])) {
        figures_.ratingNumber = matrix[kTenYearRow][static_cast<std::size_t>(derived)];
        return;
    }
    addError("invalid vector subscript");
    addError(
        Concat({"[ AssetBase ] Table ", table::kDefaultProbabilitiesBase, " has no value in row 120 for '",
                parts_.ratings->getRating(RatingKind::Derived), "'."}));
}

bool AssetBase::isDefaulted() const
{
    // An SME loan is judged by its arrears alone: 365 days is not yet a default, 366 is. Every
    // other kind is judged by its probability.
    return parts_.kind == AssetKind::CorporateSme ? parts_.daysDelinquent > kLastDayBeforeForeclosure
                                                  : hasHighPD();
}

void AssetBase::bookDefaultedLoss() const
{
    for (const Participation& participation : parts_.participations)
        participation.tranche->addBaseLoss(LossSeveritiesOf(parts_.recovery->getRates()),
                                           participation.weight);
}

bool AssetBase::canLoseEverything() const
{
    // A blank rating still counts, as it stands for the standard distance; kNone does not. The
    // seniority can be compared directly because Recovery has normalised it.
    return parts_.thirdRatings->ratingIndex(RatingKind::Vireo) != rating::kNone &&
           parts_.recovery->getSeniority() != word::kSenior;
}

LevelVector AssetBase::recoveryRatesForOutput() const
{
    LevelVector rates = parts_.recovery->getRates();
    if (getAssetTypeInterface() != AssetFamily::StructuredFinance || !canLoseEverything())
        return rates;

    int mildestWipeOut = parts_.thirdRatings->ratingIndex(RatingKind::Vireo);
    if (mildestWipeOut == rating::kBlank)
        mildestWipeOut = parts_.ratings->notch(RatingKind::Derived, kStandardZeroRecoveryNotches)
                             ->ratingIndex(RatingKind::Derived);
    // Levels run from the harshest scenario to the mildest, and the rating's own level is
    // included: an index of 6 clears levels 0 to 6. The minimum stops the fill at "ccc".
    std::fill_n(rates.begin(), std::min(mildestWipeOut, rating::kCCC) + 1, 0.0);
    return rates;
}

bool AssetBase::operator==(const AssetBase& other) const
{
    return getKind() == other.getKind() && getName() == other.getName() && getId() == other.getId();
}

} // namespace vkvr
