#include "datamodel/AssetInternal.h"

#include "platform/Log.h"

namespace vkvr {
namespace {

/// Above every latent value.
constexpr double kCertainDefault = 1'000'000.0;
constexpr std::size_t kMonthsKeptBeyondTerm = 5;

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
    return std::shared_ptr<const AssetDefaultTerms>(
        new AssetDefaultTerms(counted, static_cast<unsigned>(months), LossSeveritiesOf(terms.recoveryRates)));
}

AssetInternal::AssetInternal(const InternalAssetTerms& terms) : AssetInternal(terms, false) {}

AssetInternal::AssetInternal(const InternalAssetTerms& terms, bool defaultsOnlyInPools)
    : timeDependent_(terms.timeDependent), inTranches_(!terms.participations.empty()),
      defaultsOnlyInPools_(defaultsOnlyInPools), rating_(static_cast<std::int16_t>(terms.rating)),
      simulationTerm_(static_cast<std::int16_t>(terms.simulationTerm)), notional_(terms.notional),
      curves_(terms.curves), participations_(terms.participations), sharedTerms_(terms.defaultTerms),
      kind_(terms.kind), name_(terms.name), id_(terms.id), issuer_(terms.issuer)
{
    if (!sharedTerms_) {
        CurvePool own;
        sharedTerms_ = MakeDefaultTerms(terms, own);
    }
    shared_ = sharedTerms_.get();
    takeCurves();
    // For an asset that is not time-dependent, this record stands for every default.
    recordDefault(rating_ == rating::kDefault ? 0 : simulationTerm_);
    exposure_ = getNotional(0);
}

Handle<AssetInternal> AssetInternal::clone() const
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Copied internal asset: %s \n", getDescription().c_str());
    return Handle<AssetInternal>(copy());
}

DoubleVector AssetInternal::getNotionals() const
{
    DoubleVector notionals;
    for (const double fraction : curves_.outstanding.values())
        notionals.push_back(fraction * notional_);
    return notionals;
}

double AssetInternal::thresholdAtTerm() const
{
    return rating_ == rating::kDefault ? kCertainDefault : curves_.defaultThresholds[simulationTerm_];
}

void AssetInternal::trimToTerm()
{
    for (Curve* curve : {&curves_.defaultThresholds, &curves_.zeroRecoveryThresholds, &curves_.outstanding})
        curve->truncate(static_cast<std::size_t>(simulationTerm_) + kMonthsKeptBeyondTerm);
    takeCurves();
}

void AssetInternal::takeCurves()
{
    outstanding_ = curves_.outstanding.values().data();
    lastOutstandingMonth_ = static_cast<std::uint16_t>(curves_.outstanding.values().size() - 1);
}

void AssetInternal::recordInTranches(int period)
{
    for (const Participation& participation : participations_)
        if (period <= participation.months)
            participation.tranche->addTrialLoss(shared_->lossSeverities, participation.weight);
}

void AssetInternal::recordSpecialLosses(int period, double notional, const LevelVector& losses)
{
    defaultPeriod_ = period;
    notionalAtDefault_ = notional;
    specialLosses_ = losses;
    hasSpecialLosses_ = true;
}

void AssetInternal::applyOtherDefault(int period, double draw)
{
    recordDefaultInPools(period);

    const bool zeroRecovery =
        rating_ > rating::kAAA && curves_.zeroRecoveryThresholds[simulationTerm_] > draw;
    hasSpecialLosses_ = zeroRecovery;
    if (zeroRecovery)
        specialLosses_.fill(notionalAtDefault_);
}

AssetInternalPF::AssetInternalPF(const InternalAssetTerms& terms, const LevelVector& sovereignRecoveryRates,
                                 double sovereignExposure)
    : AssetInternal(MadeTimeDependent(terms)), sovereignSeverities_(LossSeveritiesOf(sovereignRecoveryRates)),
      sovereignExposure_(sovereignExposure)
{}

void AssetInternalPF::applyOtherDefault(int period, double /*draw*/)
{
    recordDefault(period);
}

void AssetInternalPF::applySovereignDefault(int sovereignPeriod, int ownPeriod)
{
    if (sovereignPeriod > getSimulationTerm()) {
        recordSpecialLosses(ownPeriod, getNotionalAtDefault(), getLossVector());
        return;
    }
    const double atStake = getNotional(sovereignPeriod) * sovereignExposure_;
    LevelVector losses = Times(sovereignSeverities_, atStake);
    if (ownPeriod > getSimulationTerm()) {
        recordSpecialLosses(sovereignPeriod, atStake, losses);
        return;
    }

    // Hit twice, the project loses the larger amount, not the sum.
    const double outstanding = getNotional(ownPeriod);
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        losses[level] = std::max(getLossSeverities()[level] * outstanding, losses[level]);
    recordSpecialLosses(ownPeriod, std::max(outstanding, atStake), losses);
}

} // namespace vkvr
