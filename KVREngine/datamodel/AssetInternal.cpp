/*
 * Keeps the state of one asset during the simulation: when it defaulted, how much was outstanding
 * and what was lost at each level. Data that trials do not change sits in an AssetDefaultTerms
 * block, which copies of the asset share; the record of a default belongs to each copy. A default
 * is recorded either with the ordinary severities or, for a wipe-out or a sovereign default, with
 * a loss vector of its own. The project variant combines its own default with that of its
 * sovereign.
 */
#include "datamodel/AssetInternal.h"

#include "platform/Log.h"

namespace vkvr {
namespace {

/// Above every latent value.
constexpr double kCertainDefault = 1'000'000.0;

/// Of the curves of an asset followed for `term` months.
std::size_t MonthsKept(int term)
{
    constexpr std::size_t kMonthsKeptBeyondTerm = 5;
    // A term of 60 keeps 65 months, so an index equal to the term stays inside the curve.
    return static_cast<std::size_t>(term) + kMonthsKeptBeyondTerm;
}

InternalAssetTerms MadeTimeDependent(InternalAssetTerms terms)
{
    terms.timeDependent = true;
    return terms;
}

/// Any other asset defaults in month 0, or has a record that stands for every default.
int SearchedMonths(const InternalAssetTerms& terms)
{
    return terms.timeDependent && terms.rating != rating::kDefault ? terms.simulationTerm : 0;
}

} // namespace

LevelVector LossSeveritiesOf(const LevelVector& recoveryRates)
{
    LevelVector severities;
    std::ranges::transform(recoveryRates, severities.begin(), [](double rate) { return 1.0 - rate; });
    return severities;
}

std::shared_ptr<const AssetDefaultTerms> MakeDefaultTerms(const InternalAssetTerms& terms, CurvePool& pool)
{
    const int months = SearchedMonths(terms);
    // Most curves never fall and are their own counted thresholds, which the pool then holds already.
    const Curve counted = pool.share(CountedThresholds(terms.curves.defaultThresholds, months));
    Curve outstanding = terms.curves.outstanding;
    // Months beyond the cut still have an answer, since AssetDefaultTerms uses the last fraction
    // kept for all later ones.
    outstanding.truncate(MonthsKept(terms.simulationTerm));
    return std::shared_ptr<const AssetDefaultTerms>(
        new AssetDefaultTerms(counted, static_cast<unsigned>(months), LossSeveritiesOf(terms.recoveryRates),
                              outstanding, terms.notional));
}

AssetInternal::AssetInternal(const InternalAssetTerms& terms) : AssetInternal(terms, false) {}

AssetInternal::AssetInternal(const InternalAssetTerms& terms, bool defaultsOnlyInPools)
    : timeDependent_(terms.timeDependent), inTranches_(!terms.participations.empty()),
      defaultsOnlyInPools_(defaultsOnlyInPools),
      particulars_(std::make_unique<Particulars>(
          Particulars{.kind = terms.kind,
                      .name = terms.name,
                      .id = terms.id,
                      .issuer = terms.issuer,
                      .rating = static_cast<std::int16_t>(terms.rating),
                      .simulationTerm = static_cast<std::int16_t>(terms.simulationTerm),
                      .curves = terms.curves,
                      .participations = terms.participations,
                      .sharedTerms = terms.defaultTerms}))
{
    // Without a block from the caller, the asset makes one for itself. The pool can go at the end
    // of this scope because the terms hold their own Curve objects.
    if (!particulars_->sharedTerms) {
        CurvePool own;
        particulars_->sharedTerms = MakeDefaultTerms(terms, own);
    }
    // A plain pointer for quick reading. The shared pointer in particulars_ owns the block and
    // must not be replaced without updating this one.
    shared_ = particulars_->sharedTerms.get();
    // For an asset that is not time-dependent, this record stands for every default.
    recordDefault(rating() == rating::kDefault ? 0 : getSimulationTerm());
    exposure_ = getNotional(0);
}

// Written out because particulars_ is a unique_ptr and must be copied in depth; a new member has
// to be added here by hand. The copied shared_ stays valid, as the new particulars also hold a
// reference to the same block.
AssetInternal::AssetInternal(const AssetInternal& other)
    : utils::ObjectCounter<AssetInternal>(other), InTrialMemory(other), timeDependent_(other.timeDependent_),
      hasSpecialLosses_(other.hasSpecialLosses_), inTranches_(other.inTranches_),
      defaultsOnlyInPools_(other.defaultsOnlyInPools_), defaultPeriod_(other.defaultPeriod_),
      notionalAtDefault_(other.notionalAtDefault_), exposure_(other.exposure_), shared_(other.shared_),
      particulars_(std::make_unique<Particulars>(*other.particulars_))
{}

Handle<AssetInternal> AssetInternal::clone() const
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Copied internal asset: %s \n", getDescription().c_str());
    return Handle<AssetInternal>(copy());
}

DoubleVector AssetInternal::getNotionals() const
{
    DoubleVector notionals;
    // Goes through the asset's own curve, not the shared block, so the result gets shorter once
    // trimToTerm has cut that curve.
    for (const double fraction : curves().outstanding.values())
        notionals.push_back(fraction * shared_->notional);
    return notionals;
}

double AssetInternal::thresholdAtTerm() const
{
    // An asset already in default gets a value above every latent one, so that a comparison with a
    // draw cannot miss it.
    return rating() == rating::kDefault ? kCertainDefault : curves().defaultThresholds[getSimulationTerm()];
}

// Cuts the asset's own curves. The outstanding fractions in the shared block were already cut when
// MakeDefaultTerms made it.
void AssetInternal::trimToTerm()
{
    AssetCurves& curves = particulars_->curves;
    for (Curve* curve : {&curves.defaultThresholds, &curves.zeroRecoveryThresholds, &curves.outstanding})
        curve->truncate(MonthsKept(getSimulationTerm()));
}

void AssetInternal::recordInTranches(int period)
{
    for (const Participation& participation : particulars_->participations)
        if (period <= participation.months)
            participation.tranche->addTrialLoss(shared_->lossSeverities, participation.weight);
}

void AssetInternal::recordSpecialLosses(int period, double notional, const LevelVector& losses)
{
    // The month is stored in 16 bits, so the caller must pass one that fits. The flag set below
    // marks the loss vector as the one that applies to this default.
    defaultPeriod_ = static_cast<std::int16_t>(period);
    notionalAtDefault_ = notional;
    particulars_->specialLosses = losses;
    hasSpecialLosses_ = true;
}

void AssetInternal::applyOtherDefault(int period, double draw)
{
    recordDefaultInPools(period);

    // Nothing is recovered if the zero-recovery threshold at the term lies strictly above the
    // draw. Ratings up to kAAA are left out.
    const bool zeroRecovery =
        rating() > rating::kAAA && curves().zeroRecoveryThresholds[getSimulationTerm()] > draw;
    // Written in both cases, so that a wipe-out from an earlier trial does not carry over to this
    // one.
    hasSpecialLosses_ = zeroRecovery;
    if (zeroRecovery)
        particulars_->specialLosses.fill(notionalAtDefault_);
}

AssetInternalPF::AssetInternalPF(const InternalAssetTerms& terms, const LevelVector& sovereignRecoveryRates,
                                 double sovereignExposure)
    : AssetInternal(MadeTimeDependent(terms)), sovereignSeverities_(LossSeveritiesOf(sovereignRecoveryRates)),
      sovereignExposure_(sovereignExposure)
{}

// A project has no zero-recovery test, so the draw is not used.
void AssetInternalPF::applyOtherDefault(int period, double /*draw*/)
{
    recordDefault(period);
}

void AssetInternalPF::applySovereignDefault(int sovereignPeriod, int ownPeriod)
{
    // A month after the simulation term means no default. Without a sovereign default the
    // project's own record is kept, so its own default must have been recorded before this call.
    if (sovereignPeriod > getSimulationTerm()) {
        recordSpecialLosses(ownPeriod, getNotionalAtDefault(), getLossVector());
        return;
    }
    // With 100 outstanding in the sovereign's month, an exposure of 0.5 and a severity of 0.6, the
    // amount at stake is 50 and the loss 30.
    const double atStake = getNotional(sovereignPeriod) * sovereignExposure_;
    LevelVector losses = Times(sovereignSeverities_, atStake);
    if (ownPeriod > getSimulationTerm()) {
        recordSpecialLosses(sovereignPeriod, atStake, losses);
        return;
    }

    // Hit twice, the project loses the larger amount, not the sum.
    const double outstanding = getNotional(ownPeriod);
    // If the project's own default has 80 outstanding and a severity of 0.5, its loss of 40
    // outweighs the sovereign's 30. The choice is made level by level, so different levels can
    // follow different defaults.
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        losses[level] = std::max(getLossSeverities()[level] * outstanding, losses[level]);
    // The project's own month is recorded even if the sovereign defaulted earlier, and the
    // notional is the larger of the two amounts: 80 rather than 50.
    recordSpecialLosses(ownPeriod, std::max(outstanding, atStake), losses);
}

} // namespace vkvr
