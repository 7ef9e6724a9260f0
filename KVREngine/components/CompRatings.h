#pragma once

#include "utils/Handle.h"
#include "utils/RatingLevels.h"
#include "utils/SimulationConfiguration.h"
#include "utils/Validated.h"
#include "utils/Vocabulary.h"

#include <map>
#include <string>

namespace vkvr {

enum class RatingKind { Vireo = 1, Moodys = 2, SP = 4, MarketImplied = 8, Derived = 16 };

enum class RatingStatus {
    WatchPositive = 1,
    WatchNegative = 2,
    OutlookPositive = 4,
    OutlookNegative = 8,
    None = 16,
    Invalid = 32,
};

RatingStatus parseRatingStatus(std::string_view word);

/// An asset's ratings from up to four sources, and the one rating derived from them.
class ICompRatings : public Validated {
public:
    virtual ~ICompRatings() = default;

    /// The text as it was given; "blank" when the component is not valid.
    virtual std::string_view getRating(RatingKind kind) const = 0;

    /// rating::kNotOnScale when the component is not valid.
    virtual int ratingIndexWithStatus(RatingKind kind, bool applyStatus) const = 0;
    int ratingIndex(RatingKind kind) const { return ratingIndexWithStatus(kind, false); }

    /// True when no agency rates the asset, which then counts as "ccc".
    virtual bool defaultRatingUsed() const = 0;

    /// That rating moved down (or, for a negative count, up), as the only rating of a new component.
    virtual Handle<ICompRatings> notch(RatingKind kind, int notches) const = 0;

    virtual Handle<ICompRatings> clone() const = 0;
};

struct AgencyRating {
    std::string rating{word::kBlank};
    /// "rwp", "rwn", "outp", "outn" or "blank".
    std::string status{word::kBlank};
};

struct RatingInputs {
    AgencyRating vireo{};
    AgencyRating moodys{};
    AgencyRating sp{};
    std::string marketImplied{word::kBlank};
    RatingsMode mode = RatingsMode::Criteria;
};

/// The Vireo rating decides if there is one, otherwise the worse of Moody's and S&P, each after its watch or
/// outlook has moved it.
class CompRatings final : public ICompRatings {
public:
    using NotchMap = std::map<RatingStatus, int>;

    explicit CompRatings(const RatingInputs& inputs);
    explicit CompRatings(std::string_view vireoRating);

    /// The component rated "none" that stands in where an asset has no second or third rating.
    static const Handle<ICompRatings>& none();

    /// How many notches each status costs; empty for an unknown mode.
    static const NotchMap& statusNotchMap(RatingsMode mode);

    std::string_view getRating(RatingKind kind) const override;
    int ratingIndexWithStatus(RatingKind kind, bool applyStatus) const override;
    bool defaultRatingUsed() const override { return defaultRatingUsed_; }
    Handle<ICompRatings> notch(RatingKind kind, int notches) const override;
    Handle<ICompRatings> clone() const override { return MakeHandle<CompRatings, ICompRatings>(*this); }

private:
    struct Source {
        std::string text;
        int index = rating::kNotOnScale;
        RatingStatus status = RatingStatus::None;
    };

    /// A rating after notching, with the status that came with it.
    struct Verdict {
        int index;
        RatingStatus status;
    };

    const Source& source(RatingKind kind) const;
    Verdict verdictOf(RatingKind kind) const;
    Verdict agencyVerdict() const;
    void validate();
    void deriveRating();

    RatingsMode mode_;
    Source vireo_;
    Source moodys_;
    Source sp_;
    Source marketImplied_;
    Source derived_;
    bool defaultRatingUsed_ = false;
};

} // namespace vkvr
