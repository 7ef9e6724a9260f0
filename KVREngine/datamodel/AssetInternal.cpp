#include "datamodel/AssetInternal.h"

#include "platform/Log.h"

namespace vkvr {
namespace {

/// Above every latent value.
constexpr double kCertainDefault = 1'000'000.0;
constexpr std::size_t kMonthsKeptBeyondTerm = 5;

LevelVector Times(LevelVector values, double factor)
{
    for (double& value : values)
        value *= factor;
    return values;
}

} // namespace

LevelVector LossSeveritiesOf(const LevelVector& recoveryRates)
{
    LevelVector severities;
    std::ranges::transform(recoveryRates, severities.begin(), [](double rate) { return 1.0 - rate; });
    return severities;
}

AssetInternal::AssetInternal(const InternalAssetTerms& terms)
    : timeDependent_(terms.timeDependent), rating_(terms.rating), simulationTerm_(terms.simulationTerm),
      notional_(terms.notional), participations_(terms.participations),
      lossSeverities_(LossSeveritiesOf(terms.recoveryRates)), curves_(terms.curves), kind_(terms.kind),
      name_(terms.name), id_(terms.id), issuer_(terms.issuer)
{
    const int period = rating_ == rating::kDefault ? 0 : simulationTerm_;
    record(period, getNotional(period), Times(lossSeverities_, getNotional(0)));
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
}

/// The first month whose threshold lies above the draw, by bisection.
int AssetInternal::findDefaultPeriod(double draw) const
{
    const Curve& thresholds = curves_.defaultThresholds;
    if (rating_ == rating::kDefault || thresholds[0] > draw)
        return 0;
    int survived = 0;
    int defaulted = simulationTerm_;
    while (defaulted - survived > 1) {
        const int middle = (survived + defaulted) / 2;
        const bool byThen = thresholds[middle] > draw;
        defaulted = byThen ? middle : defaulted;
        survived = byThen ? survived : middle;
    }
    return defaulted;
}

void AssetInternal::record(int period, double notional, const LevelVector& losses)
{
    defaultPeriod_ = period;
    notionalAtDefault_ = notional;
    lossAmounts_ = losses;
}

void AssetInternal::recordDefault(int period)
{
    const double notional = getNotional(period);
    record(period, notional, Times(lossSeverities_, notional));
}

void AssetInternal::chargeTranches() const
{
    for (const Participation& participation : participations_)
        if (defaultPeriod_ <= participation.months)
            participation.tranche->addTrialLoss(lossSeverities_, participation.weight);
}

void AssetInternal::applyDefaultDraw(double draw)
{
    if (timeDependent_) {
        recordDefault(findDefaultPeriod(draw));
        chargeTranches();
    } else {
        lossAmounts_ = Times(lossSeverities_, getNotional(0)); // The last default may have recovered nothing.
    }

    const bool zeroRecovery =
        rating_ > rating::kAAA && curves_.zeroRecoveryThresholds[simulationTerm_] > draw;
    if (zeroRecovery)
        lossAmounts_.fill(notionalAtDefault_);
}

void AssetInternalCorp::applyDefaultDraw(double draw)
{
    if (!isTimeDependent())
        return;
    recordDefault(findDefaultPeriod(draw));
    chargeTranches();
}

AssetInternalPF::AssetInternalPF(const InternalAssetTerms& terms, const LevelVector& sovereignRecoveryRates,
                                 double sovereignExposure)
    : AssetInternal(terms), sovereignSeverities_(LossSeveritiesOf(sovereignRecoveryRates)),
      sovereignExposure_(sovereignExposure)
{}

void AssetInternalPF::applyDefaultDraw(double draw)
{
    recordDefault(findDefaultPeriod(draw));
}

void AssetInternalPF::applySovereignDefault(int sovereignPeriod, int ownPeriod)
{
    if (sovereignPeriod > getSimulationTerm()) {
        record(ownPeriod, getNotionalAtDefault(), getLossVector());
        return;
    }
    const double atStake = getNotional(sovereignPeriod) * sovereignExposure_;
    LevelVector losses = Times(sovereignSeverities_, atStake);
    if (ownPeriod > getSimulationTerm()) {
        record(sovereignPeriod, atStake, losses);
        return;
    }

    // Hit twice, the project loses the larger amount, not the sum.
    const double outstanding = getNotional(ownPeriod);
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        losses[level] = std::max(getLossSeverities()[level] * outstanding, losses[level]);
    record(ownPeriod, std::max(outstanding, atStake), losses);
}

} // namespace vkvr
