#pragma once

#include "platform/CacheLine.h"
#include "utils/Dates.h"
#include "utils/Handle.h"
#include "utils/RatingLevels.h"
#include "utils/TermCurve.h"
#include "utils/Validated.h"

namespace vkvr {

struct TrancheTerms {
    int id = 0;
    Date maturity{};
    /// Both points are amounts of pool loss, in the unit of the members' weights.
    double attachmentPoint = 0.0;
    double detachmentPoint = 0.0;

    bool operator==(const TrancheTerms&) const = default;
};

/// A tranche of another CDO, held by the portfolio. It bears the losses of its pool, which is made of
/// corporate assets of the deal, between two points.
class alignas(kCacheLine) InnerCdo : public Validated {
public:
    InnerCdo(const TrancheTerms& terms, const Date& evaluationDate, int xmlIndex = 0);

    /// The copy has no messages.
    InnerCdo(const InnerCdo& other);
    InnerCdo& operator=(const InnerCdo&) = delete;

    int getId() const { return terms_.id; }
    int getMaturityMonths() const { return maturityMonths_; }

    /// The position among the deal's tranches, counted from 0.
    int getXmlIndex() const { return xmlIndex_; }

    /// The tranche's notional; 0 when it is not valid.
    double getTrancheSize() const { return size_; }

    /// A member that was in default before the simulation: every trial starts with its loss.
    void addBaseLoss(const LevelVector& severities, double weight) { Add(baseLosses_, severities, weight); }

    void startTrial() { trialLosses_ = baseLosses_; }
    void addTrialLoss(const LevelVector& severities, double weight) { Add(trialLosses_, severities, weight); }

    /// The part of the current trial's pool loss that falls on the tranche.
    LevelVector trancheLosses() const;

    bool operator==(const InnerCdo& other) const { return terms_ == other.terms_; }

private:
    static void Add(LevelVector& losses, const LevelVector& severities, double weight)
    {
        for (std::size_t level = 0; level < kRatingLevels; ++level)
            losses[level] += severities[level] * weight;
    }

    void validate();

    TrancheTerms terms_;
    int xmlIndex_;
    int maturityMonths_ = kMaxTermMonths;
    double size_ = 0.0;
    LevelVector baseLosses_{};
    LevelVector trialLosses_{};
};

using InnerCdos = std::vector<Handle<InnerCdo>>;

/// An asset's place in the pool of a tranche.
struct Participation {
    Handle<InnerCdo> tranche;
    /// A later default no longer concerns the tranche.
    int months;
    /// Positive; a default costs the pool the loss severity times this.
    double weight;
};

using Participations = std::vector<Participation>;

} // namespace vkvr
