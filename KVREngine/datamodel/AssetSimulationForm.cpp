// How an asset becomes a simulation asset.

#include "datamodel/AssetBase.h"

#include "math/InverseNormal.h"
#include "platform/Log.h"

namespace vkvr {
namespace {

/// Below every latent value.
constexpr double kNeverReached = -50.0;

/// The normal quantiles of a cumulative probability curve, as far as a default can fall.
Curve ThresholdsOf(DoubleVector probabilities, double multiplier, int lastMonth)
{
    // Keeps months 0 to lastMonth. The minimum matters for a shorter curve, which would otherwise
    // be padded with zero probabilities.
    probabilities.resize(std::min(probabilities.size(), static_cast<std::size_t>(lastMonth) + 1));
    for (double& probability : probabilities)
        probability = InverseNormal(probability, multiplier);
    return Curve(probabilities);
}

} // namespace

// Gives the monthly thresholds for an ordinary default and for one without recovery. Both curves
// are cut at the simulation term.
AssetBase::Thresholds AssetBase::defaultThresholds() const
{
    const CompDefaultProbability& probability = *parts_.defaultProbability;
    const double multiplier = parts_.pdMultiplier->effectiveMultiplier();
    const int term = figures_.simulationTerm;

    // The concentration stress is a floor under the one-year probability, multiplier included.
    const double stress = parts_.ics->getPDStress();
    // With a one-year probability of 0.02 and a multiplier of 2, the product is 0.04. A stress of
    // 0.05 exceeds it, so the curve is rebuilt for 0.05 with a multiplier of 1, because the floor
    // already stands for the multiplied figure. A stress of 0.03 leaves the asset's own curve and
    // multiplier in place.
    const Curve defaults = stress > figures_.oneYearPD * multiplier
                               ? ThresholdsOf(probability.pdCurveForOneYearPD(stress), 1.0, term)
                               : ThresholdsOf(probability.assetPdCurve(), multiplier, term);

    // The flat threshold rules out a default without recovery, while later code still finds a
    // curve to read.
    if (!canLoseEverything() || parts_.recovery->getMode() == RecoveryMode::Estimate)
        return {defaults, Curve::flat(kNeverReached)};
    // This curve starts from the derived rating moved by the notch difference. It takes the
    // multiplier, but not the stress floor.
    const auto zeroRecoveryRating = parts_.ratings->notch(RatingKind::Derived, figures_.notchDifference);
    return {defaults, ThresholdsOf(probability.pdCurve(*zeroRecoveryRating), multiplier, term)};
}

// Built on the first call and kept, so later calls ignore `pool`. The first call writes the member
// without a lock and so belongs before the worker threads start.
const AssetCurves& AssetBase::simulationCurves(CurvePool& pool)
{
    if (!curves_) {
        const Thresholds thresholds = defaultThresholds();
        curves_ = {pool.share(thresholds.defaults), pool.share(thresholds.zeroRecovery),
                   pool.share(parts_.amortisation->getRemainingProfile())};
    }
    return *curves_;
}

// Kept in the same way; the first call also builds the curves if they are not there yet.
const std::shared_ptr<const AssetDefaultTerms>& AssetBase::sharedDefaultTerms(CurvePool& pool)
{
    if (!defaultTerms_)
        defaultTerms_ = MakeDefaultTerms(internalTerms(simulationCurves(pool)), pool);
    return defaultTerms_;
}

InternalAssetTerms AssetBase::internalTerms(const AssetCurves& curves) const
{
    InternalAssetTerms terms{.kind = parts_.kind,
                             .name = parts_.name,
                             .id = parts_.id,
                             .issuer = parts_.issuer,
                             .rating = getDerivedRatingIndex(),
                             .notional = parts_.notional,
                             .simulationTerm = figures_.simulationTerm,
                             // As AssetInternalPF makes it: a project may meet its sovereign's default.
                             .timeDependent = figures_.timeDependent ||
                                              getAssetTypeInterface() == AssetFamily::ProjectFinance,
                             .curves = curves,
                             .recoveryRates = parts_.recovery->getRates(),
                             .participations = parts_.participations};
    // Rates that the analyst gave for this very asset are not stressed.
    if (parts_.recovery->getMode() == RecoveryMode::Tables)
        for (double& rate : terms.recoveryRates)
            rate *= parts_.ics->getRRStress();
    return terms;
}

// Both `curves` and `defaultTerms` should come from this asset's own methods above, as nothing
// here checks that they match.
Handle<AssetInternal>
AssetBase::createInternalAsset(const AssetCurves& curves,
                               std::shared_ptr<const AssetDefaultTerms> defaultTerms) const
{
    InternalAssetTerms terms = internalTerms(curves);
    terms.defaultTerms = std::move(defaultTerms);
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Final derived rating %d \n", terms.rating);

    // The sovereign recovery rates go in as they are, without the stress applied to the asset's
    // own rates.
    switch (getAssetTypeInterface()) {
    case AssetFamily::Corporate:
    case AssetFamily::CorporateSme: return MakeHandle<AssetInternalCorp, AssetInternal>(terms);
    case AssetFamily::ProjectFinance:
        return MakeHandle<AssetInternalPF, AssetInternal>(terms, parts_.recovery->getSovereignRates(),
                                                          parts_.sovereignExposure);
    default: return MakeHandle<AssetInternal>(terms);
    }
}

// Gives an empty handle for anything but a project, so callers must test the result. The companion
// follows the sovereign's issuer, takes its curve from the second ratings without multiplier or
// stress, and runs for the longest term, whatever the project's own term is.
Handle<AssetInternal> AssetBase::createInternalAssetPF(const Handle<Issuer>& sovereign) const
{
    if (getAssetTypeInterface() != AssetFamily::ProjectFinance)
        return Handle<AssetInternal>();

    // It has no notional: only the month of its default matters.
    const ICompRatings& ratings = *parts_.secondRatings;
    const InternalAssetTerms terms{
        .kind = AssetKind::SovereignCompanion,
        .name = "Dummy Sov" + parts_.issuer->getCountry(),
        .id = "Sovereign" + parts_.id,
        .issuer = sovereign,
        .rating = ratings.ratingIndex(RatingKind::Derived),
        .notional = 0.0,
        .simulationTerm = kMaxTermMonths,
        .timeDependent = true,
        .curves = {ThresholdsOf(parts_.defaultProbability->pdCurve(ratings), 1.0, kMaxTermMonths),
                   Curve::flat(kNeverReached), Curve::flat(1.0)},
        .recoveryRates = {}};
    return MakeHandle<AssetInternalPF, AssetInternal>(terms, parts_.recovery->getSovereignRates(), 1.0);
}

} // namespace vkvr
