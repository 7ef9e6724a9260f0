#pragma once

#include "components/AmoSchedule.h"
#include "components/CompDefaultProbability.h"
#include "components/CompICS.h"
#include "components/CompPDMltp.h"
#include "components/recovery/Recovery.h"
#include "datamodel/AssetInternal.h"

#include <optional>

namespace vkvr {

/// Rates are fractions a year; a negative floor or recovery time means that there is none.
struct InterestTerms {
    std::string rateBasis{};
    double margin = 0.0;
    double rate = 0.0;
    double floor = -1.0;
    /// Months from default to recovery.
    double recoveryTime = -1.0;

    /// Anything else, no basis included, counts as floating.
    bool isFixed() const { return rateBasis == word::kFixed; }
};

/// What a builder hands over to make an asset.
struct AssetParts {
    AssetKind kind = AssetKind::Corporate;
    std::string name{};
    std::string id{};
    /// The position of its element among the deal's assets, from 0.
    int xmlIndex = 0;
    int daysDelinquent = 0;
    double notional = 0.0;
    Date maturity{};
    Date evaluationDate{};
    /// The lender's own estimate for an SME loan.
    double oneYearPDInput = 0.0;
    /// The share of a project's notional at stake when its sovereign defaults.
    double sovereignExposure = 1.0;
    Handle<ICompRatings> ratings;
    /// Those of a project's sovereign.
    Handle<ICompRatings> secondRatings = CompRatings::none();
    Handle<Recovery> recovery;
    /// A junior tranche recovers nothing in the scenarios in which an asset of this rating defaults.
    Handle<ICompRatings> thirdRatings = CompRatings::none();
    Handle<CompDefaultProbability> defaultProbability;
    Handle<ICompPDMltp> pdMultiplier;
    Handle<AmoSchedule> amortisation;
    Handle<CompICS> ics;
    /// Empty only in a run that stops at the validation gate.
    Handle<Issuer> issuer;
    Participations participations{};
    InterestTerms interest{};
};

/// One asset of the deal: its credit components, and the figures that follow from them.
class AssetBase final : public utils::ObjectCounter<AssetBase>, public Validated {
public:
    static inline Double2DArray defaultProbabilitiesBase;

    explicit AssetBase(AssetParts parts);

    /// A copy that takes part in these copies of the tranches. It shares the components, which no longer
    /// change.
    AssetBase(const AssetBase& source, const InnerCdos& tranches);
    AssetBase(const AssetBase&) = delete;
    AssetBase& operator=(const AssetBase&) = delete;
    ~AssetBase() override;

    AssetKind getKind() const { return parts_.kind; }
    AssetFamily getAssetTypeInterface() const { return AssetTypeToInterface(parts_.kind); }
    const std::string& getName() const { return parts_.name; }
    const std::string& getId() const { return parts_.id; }
    int getXmlIndex() const { return parts_.xmlIndex; }
    const char* getDescription() const { return "Created base asset: "; }

    /// May be negative.
    double getNotional() const { return parts_.notional; }
    int getDaysDelinquent() const { return parts_.daysDelinquent; }
    const InterestTerms& getInterestTerms() const { return parts_.interest; }
    const Handle<Issuer>& getIssuer() const { return parts_.issuer; }
    const Handle<ICompRatings>& getRatings() const { return parts_.ratings; }
    const Handle<ICompRatings>& getThirdRatings() const { return parts_.thirdRatings; }
    const Handle<Recovery>& getRecovery() const { return parts_.recovery; }
    const Handle<ICompPDMltp>& getPDMultiplier() const { return parts_.pdMultiplier; }
    const Handle<AmoSchedule>& getAmortisation() const { return parts_.amortisation; }
    const Handle<CompICS>& getCompICS() const { return parts_.ics; }
    int getDerivedRatingIndex() const { return parts_.ratings->ratingIndex(RatingKind::Derived); }

    /// Months to maturity, or the weighted-average life of an amortising asset; at most 360.
    int getTerm() const { return figures_.term; }
    int getSimulationTerm() const { return figures_.simulationTerm; }
    int getMonthsToMaturity() const { return MonthsBetween(parts_.maturity, parts_.evaluationDate); }

    // Cumulative default probabilities, without the multiplier.
    double getOneYearPD() const { return figures_.oneYearPD; }
    double getTenYearPD() const { return figures_.tenYearPD; }
    double getMaturityPD() const { return figures_.maturityPD; }

    /// The ten-year default probability of the derived rating.
    double getRatingNumber() const { return figures_.ratingNumber; }

    /// In the mildest scenario, "ccc".
    double getCccLossSeverity() const { return 1.0 - parts_.recovery->getLastRecovery(); }
    double getExpectedLossAmount() const { return figures_.expectedLossRate * parts_.notional; }

    /// All but certain to default within a month.
    bool hasHighPD() const { return figures_.highPD; }

    /// Foreclosed: it is left out of the simulation and added back afterwards.
    bool isDefaulted() const;

    /// Charges a defaulted asset's loss to the tranches it takes part in, for every trial.
    void bookDefaultedLoss() const;

    /// The recovery rates, but 0 in the scenarios that wipe out a junior tranche.
    LevelVector recoveryRatesForOutput() const;

    struct Thresholds {
        Curve defaults;
        Curve zeroRecovery;
    };
    Thresholds defaultThresholds() const;

    /// Computed at the first call, which must come after the concentration stresses have been handed out.
    const AssetCurves& simulationCurves(CurvePool& pool);

    /// Likewise: what a default reads of the asset in every thread.
    const std::shared_ptr<const AssetDefaultTerms>& sharedDefaultTerms(CurvePool& pool);

    /// `defaultTerms` are those of sharedDefaultTerms, or none for an asset that makes its own.
    Handle<AssetInternal>
    createInternalAsset(const AssetCurves& curves,
                        std::shared_ptr<const AssetDefaultTerms> defaultTerms = {}) const;

    /// The companion that defaults when the sovereign of this project does; empty for any other asset.
    Handle<AssetInternal> createInternalAssetPF(const Handle<Issuer>& sovereign) const;

    bool operator<(const AssetBase& other) const { return getId() < other.getId(); }
    bool operator==(const AssetBase& other) const;

private:
    struct Figures {
        bool timeDependent = false;
        bool highPD = false;
        int term = 0;
        int simulationTerm = 0;
        /// 0 or negative: how much better than the derived rating the zero-recovery rating is.
        int notchDifference = 0;
        double oneYearPD = 0.0;
        double tenYearPD = 0.0;
        double maturityPD = 0.0;
        double expectedLossRate = 0.0;
        double ratingNumber = 0.0;
    };

    void validate();
    void deriveTerms();
    void deriveProbabilities();
    void deriveRatingFigures();
    bool canLoseEverything() const;
    InternalAssetTerms internalTerms(const AssetCurves& curves) const;

    AssetParts parts_;
    Figures figures_;
    std::optional<AssetCurves> curves_;
    std::shared_ptr<const AssetDefaultTerms> defaultTerms_;
};

using Assets = std::vector<Handle<AssetBase>>;

} // namespace vkvr
