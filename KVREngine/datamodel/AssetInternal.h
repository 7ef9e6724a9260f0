#pragma once

#include "datamodel/AssetDefaultTerms.h"
#include "datamodel/InnerCdo.h"
#include "datamodel/Issuer.h"
#include "math/Curve.h"
#include "platform/CacheLine.h"
#include "platform/TrialMemory.h"

#include <memory>

namespace vkvr {

/// The default month of an asset that did not default.
inline constexpr int kNoDefaultMonth = 9999;

/// What the simulation knows of an asset month by month; the same for every thread.
struct AssetCurves {
    /// The asset has defaulted by month t when its issuer's latent value is below entry t.
    Curve defaultThresholds;
    /// Likewise for a default that recovers nothing.
    Curve zeroRecoveryThresholds;
    /// The fraction of the notional.
    Curve outstanding;
};

struct InternalAssetTerms {
    AssetKind kind;
    std::string name;
    std::string id;
    Handle<Issuer> issuer;
    /// Index of the derived rating.
    int rating;
    double notional;
    /// Months for which the asset is followed.
    int simulationTerm;
    /// False when it makes no difference in which month the asset defaults.
    bool timeDependent;
    AssetCurves curves;
    LevelVector recoveryRates;
    Participations participations{};
    /// Shared by the asset's copies in every thread; an asset given none makes its own.
    std::shared_ptr<const AssetDefaultTerms> defaultTerms{};
};

/// Made once per asset, before any thread simulates it. Equal counted thresholds are kept once in `pool`.
std::shared_ptr<const AssetDefaultTerms> MakeDefaultTerms(const InternalAssetTerms& terms, CurvePool& pool);

/// An asset as one worker thread simulates it: fixed terms, and the record of its default in the current
/// trial, which a metric may write only when it lists the defaulted assets. The record is not reset between
/// trials, so it means something only for an asset that has just defaulted.
///
/// An object of this class, or of a corporate asset or an SME loan, is one cache line: the record of a
/// default, and what decides how it is written. A portfolio's copies of its assets are made one after the
/// other in trial memory, so that a trial reads their lines as a stream; everything else lies apart, in
/// `particulars_`, and what a default reads in the shared terms.
///
/// This class is the structured-finance form, the only one that can default without any recovery.
class alignas(kCacheLine) AssetInternal : public utils::ObjectCounter<AssetInternal>, public InTrialMemory {
public:
    explicit AssetInternal(const InternalAssetTerms& terms);
    AssetInternal(const AssetInternal& other);
    AssetInternal& operator=(const AssetInternal&) = delete;

    /// A copy of the same class, which writes into the same tranches.
    Handle<AssetInternal> clone() const;

    AssetKind getKind() const { return particulars_->kind; }
    const std::string& getName() const { return particulars_->name; }
    const std::string& getId() const { return particulars_->id; }
    const Handle<Issuer>& getIssuer() const { return particulars_->issuer; }
    int getSimulationTerm() const { return particulars_->simulationTerm; }
    /// False for an asset whose default month is always the same.
    bool isTimeDependent() const { return timeDependent_; }
    const Curve& getDefaultThresholds() const { return particulars_->curves.defaultThresholds; }
    const LevelVector& getLossSeverities() const { return shared_->lossSeverities; }
    /// What every thread reads of the asset; it lives as long as the asset.
    const AssetDefaultTerms& defaultTerms() const { return *shared_; }
    std::string getDescription() const { return {}; }

    /// The notional outstanding in the month, and in each month that is known.
    double getNotional(int month) const { return shared_->notionalIn(month); }
    DoubleVector getNotionals() const;

    /// The asset defaults in a trial when its issuer's latent value is below this.
    double thresholdAtTerm() const;

    /// Forgets the months that no trial can reach.
    void trimToTerm();

    /// Records the default that a latent value below thresholdAtTerm means.
    void applyDefaultDraw(double draw) { applyDefault(defaultMonthOf(draw), draw); }

    /// The month of the default that a latent value below thresholdAtTerm means.
    int defaultMonthOf(double draw) const { return shared_->monthSearch.monthOf(draw); }
    /// Records the asset's own default in the month found for its draw. Most are corporate or SME loans, and
    /// they are spared a virtual call.
    void applyDefault(int period, double draw)
    {
        if (defaultsOnlyInPools_)
            recordDefaultInPools(period);
        else
            applyOtherDefault(period, draw);
    }

    /// False when every default of the asset is the same, so that the record it starts with needs no update.
    virtual bool needsDefaultDraw() const { return true; }
    /// True when a default changes nothing but the asset's record, which then holds the notional outstanding
    /// in the month and the loss severities: a corporate asset or loan whose month matters, in no tranche.
    bool recordsOnlyItsOwnLosses() const { return defaultsOnlyInPools_ && timeDependent_ && !inTranches_; }

    /// Hints that change no result. In a large portfolio, a default costs little but the waits for memory.
    void prefetchRecord() const { Prefetch(this); }
    void prefetchForLosses() const
    {
        Prefetch(this);
        Prefetch(&shared_->lossSeverities, sizeof(shared_->lossSeverities));
    }

    /// Records that the asset's sovereign defaulted; `ownPeriod` is kNoDefaultMonth when the asset itself did
    /// not.
    virtual void applySovereignDefault(int /*sovereignPeriod*/, int /*ownPeriod*/) {}

    /// The month of the recorded default; 0 for an asset that was in default from the start.
    int defaultPeriod() const { return defaultPeriod_; }
    double getNotionalAtDefault() const { return notionalAtDefault_; }
    LevelVector getLossVector() const
    {
        return hasSpecialLosses_ ? particulars_->specialLosses : Times(shared_->lossSeverities, exposure_);
    }
    /// The same losses added level by level, read in place: a pool sums them for every default of a trial.
    void addLossesTo(LevelVector& sums) const
    {
        if (hasSpecialLosses_) {
            for (std::size_t level = 0; level < kRatingLevels; ++level)
                sums[level] += particulars_->specialLosses[level];
            return;
        }
        shared_->addLossesTo(sums, exposure_);
    }

    bool operator<(const AssetInternal& other) const { return getId() < other.getId(); }
    bool operator==(const AssetInternal& other) const { return getId() == other.getId(); }

protected:
    /// `defaultsOnlyInPools` for an asset whose own default has no other rule than recordDefaultInPools.
    AssetInternal(const InternalAssetTerms& terms, bool defaultsOnlyInPools);

    virtual AssetInternal* copy() const { return new AssetInternal(*this); }
    virtual void applyOtherDefault(int period, double draw);

    static LevelVector Times(LevelVector values, double factor)
    {
        for (double& value : values)
            value *= factor;
        return values;
    }

    /// With the asset's own recoveries; the tranches in which it takes part bear the loss too.
    void recordDefaultInPools(int period)
    {
        if (!timeDependent_)
            return;
        recordDefault(period);
        if (inTranches_)
            recordInTranches(period);
    }
    void recordDefault(int period)
    {
        defaultPeriod_ = static_cast<std::int16_t>(period);
        notionalAtDefault_ = getNotional(period);
        exposure_ = notionalAtDefault_;
        hasSpecialLosses_ = false;
    }
    void recordSpecialLosses(int period, double notional, const LevelVector& losses);

    int rating() const { return particulars_->rating; }
    const AssetCurves& curves() const { return particulars_->curves; }

private:
    /// What the asset keeps beside its record. Each copy of the asset has its own.
    struct Particulars {
        AssetKind kind;
        std::string name;
        std::string id;
        Handle<Issuer> issuer;
        /// Of a default without recovery, or with the sovereign: the one field that a trial writes. It lies
        /// between more than a cache line of fields on either side, so that no other copy's special losses
        /// share its lines, without the cost of aligning every copy.
        LevelVector specialLosses{};
        std::int16_t rating;
        std::int16_t simulationTerm;
        AssetCurves curves;
        Participations participations;
        std::shared_ptr<const AssetDefaultTerms> sharedTerms;
    };

    void recordInTranches(int period);

    // The record of the default, which the statistics read too, and what decides how it is written.
    bool timeDependent_;
    bool hasSpecialLosses_ = false;
    /// Spares most defaults a look at the participations.
    bool inTranches_;
    bool defaultsOnlyInPools_;
    /// A month of the simulation term, or kNoDefaultMonth.
    std::int16_t defaultPeriod_ = 0;
    double notionalAtDefault_ = 0.0;
    /// The amount to which the loss severities apply.
    double exposure_ = 0.0;
    /// The shared terms'.
    const AssetDefaultTerms* shared_ = nullptr;
    std::unique_ptr<Particulars> particulars_;
};
static_assert(sizeof(AssetInternal) == kCacheLine);

/// Corporate assets and SME loans.
class AssetInternalCorp final : public AssetInternal {
public:
    explicit AssetInternalCorp(const InternalAssetTerms& terms) : AssetInternal(terms, true) {}

    bool needsDefaultDraw() const override { return isTimeDependent(); }

private:
    AssetInternal* copy() const override { return new AssetInternalCorp(*this); }
};

/// Projects, which also go down with their sovereign, and the companion assets that stand for the sovereigns.
class AssetInternalPF final : public AssetInternal {
public:
    /// `sovereignExposure` is the share of the notional at stake when the sovereign defaults.
    AssetInternalPF(const InternalAssetTerms& terms, const LevelVector& sovereignRecoveryRates,
                    double sovereignExposure);

    void applySovereignDefault(int sovereignPeriod, int ownPeriod) override;

private:
    AssetInternal* copy() const override { return new AssetInternalPF(*this); }
    void applyOtherDefault(int period, double draw) override;

    LevelVector sovereignSeverities_;
    double sovereignExposure_;
};

using InternalAssets = std::vector<Handle<AssetInternal>>;

/// 1 - rate, level by level.
LevelVector LossSeveritiesOf(const LevelVector& recoveryRates);

} // namespace vkvr
