/*
 * Places each source's text on a common numeric scale, where a higher index is a worse rating, and
 * derives one rating from them. The constructor parses, then validates, and derives only if
 * nothing was wrong, because the derivation reads indices through ratingIndexWithStatus(), which
 * gives no usable index for an invalid component. A verdict pairs an index already moved by its
 * status with that status, so that the market-implied rating can be weighed last. No method here
 * changes a component after construction; notch() builds a new one.
 */
#include "components/CompRatings.h"

#include "components/RatingScales.h"
#include "utils/LookupResult.h"
#include "utils/Text.h"

#include <algorithm>

namespace vkvr {
namespace {

// An index off the scale would count as rated, so ask this only after validate() has found no
// error.
bool IsRated(int index)
{
    return index != rating::kBlank && index != rating::kNone;
}

bool IsNegative(RatingStatus status)
{
    return status == RatingStatus::WatchNegative || status == RatingStatus::OutlookNegative;
}

CompRatings::NotchMap Notches(int watchNegative, int outlookNegative)
{
    // Positive statuses cost 0, so a possible upgrade is not credited.
    return {{RatingStatus::WatchNegative, watchNegative},
            {RatingStatus::OutlookNegative, outlookNegative},
            {RatingStatus::WatchPositive, 0},
            {RatingStatus::OutlookPositive, 0},
            {RatingStatus::None, 0}};
}

} // namespace

RatingStatus parseRatingStatus(std::string_view word)
{
    static const NameMap<RatingStatus> statuses{{"rwp", RatingStatus::WatchPositive},
                                                {"rwn", RatingStatus::WatchNegative},
                                                {"outp", RatingStatus::OutlookPositive},
                                                {"outn", RatingStatus::OutlookNegative},
                                                {"blank", RatingStatus::None}};
    const RatingStatus* status = FindEntry(statuses, Normalize(word));
    return status != nullptr ? *status : RatingStatus::Invalid;
}

const CompRatings::NotchMap& CompRatings::statusNotchMap(RatingsMode mode)
{
    static const std::map<RatingsMode, NotchMap> maps{{RatingsMode::Criteria, Notches(1, 0)},
                                                      {RatingsMode::WatchOnly, Notches(1, 0)},
                                                      {RatingsMode::OneNotchOutlook, Notches(1, 1)},
                                                      {RatingsMode::StructuredFinance, Notches(3, 0)}};
    static const NotchMap noNotching;
    const NotchMap* map = FindEntry(maps, mode);
    return map != nullptr ? *map : noNotching;
}

CompRatings::CompRatings(const RatingInputs& inputs)
    : mode_(inputs.mode), vireo_{inputs.vireo.rating, letterScaleIndex(inputs.vireo.rating),
                                 parseRatingStatus(inputs.vireo.status)},
      moodys_{inputs.moodys.rating, moodysScaleIndex(inputs.moodys.rating),
              parseRatingStatus(inputs.moodys.status)},
      sp_{inputs.sp.rating, letterScaleIndex(inputs.sp.rating), parseRatingStatus(inputs.sp.status)},
      marketImplied_{inputs.marketImplied, letterScaleIndex(inputs.marketImplied)}
{
    validate();
    if (isValid())
        deriveRating();
}

CompRatings::CompRatings(std::string_view vireoRating)
    : CompRatings(RatingInputs{.vireo = {.rating = std::string(vireoRating)}})
{}

const Handle<ICompRatings>& CompRatings::none()
{
    static const auto shared = MakeHandle<CompRatings, ICompRatings>(word::kNone);
    return shared;
}

void CompRatings::validate()
{
    const auto checkRating = [this](const Source& given, std::string_view complaint) {
        // The words "blank" and "none" are on the scale, so an absent rating is no error.
        if (given.index == rating::kNotOnScale)
            addError(Concat({complaint, given.text, "'."}));
    };
    checkRating(vireo_, "[ CompRatings ] Invalid Vireo Rating '");
    checkRating(marketImplied_, "[ CompRatings ] Invalid Market Implied Rating '");
    checkRating(moodys_, "[ CompRatings ] Invalid Moodys Rating '");
    checkRating(sp_, "[ CompRatings ] Invalid S&P Rating '");

    const auto checkStatus = [this](const Source& given, const char* complaint) {
        if (given.status == RatingStatus::Invalid)
            addError(complaint);
    };
    checkStatus(vireo_, "[ CompRatings ] Invalid Vireo Status Field. ");
    checkStatus(moodys_, "[ CompRatings ] Invalid Moodys Status Field. ");
    checkStatus(sp_, "[ CompRatings ] Invalid S&P Status Field. ");
}

void CompRatings::deriveRating()
{
    // In Criteria mode a "bbb" (8) on negative watch becomes 9, and a market-implied "bb" (11)
    // then makes the result "bb". Without the watch it would stay at 8.
    Verdict verdict = verdictOf(RatingKind::Vireo);
    if (!IsRated(verdict.index))
        verdict = agencyVerdict();
    if (!IsRated(verdict.index)) {
        verdict.index = rating::kCCC;
        defaultRatingUsed_ = true;
    }

    // When a downgrade is in the air, a market that already prices a worse rating is believed.
    if (mode_ == RatingsMode::Criteria && IsNegative(verdict.status) && IsRated(marketImplied_.index))
        verdict.index = std::max(verdict.index, marketImplied_.index);

    // The status is left at None: the index already includes the notches, and asking for the
    // derived rating with its status must not add them again.
    derived_ = {std::string(ratingLetterForIndex(verdict.index)), verdict.index};
}

CompRatings::Verdict CompRatings::verdictOf(RatingKind kind) const
{
    return {ratingIndexWithStatus(kind, true), source(kind).status};
}

CompRatings::Verdict CompRatings::agencyVerdict() const
{
    const Verdict moodys = verdictOf(RatingKind::Moodys);
    const Verdict sp = verdictOf(RatingKind::SP);
    // If neither agency rates the asset, this hands back S&P's unrated index, which sends
    // deriveRating() to "ccc".
    if (!IsRated(moodys.index))
        return sp;
    if (!IsRated(sp.index))
        return moodys;
    if (moodys.index != sp.index)
        return sp.index > moodys.index ? sp : moodys;
    // The two are equal after notching, as with "baa2" on negative watch and a plain "bbb-", both
    // 9 in Criteria mode. One negative status is enough. An outlook is passed on as a watch too,
    // since the caller asks only whether the status is negative.
    const bool negative = IsNegative(moodys.status) || IsNegative(sp.status);
    return {moodys.index, negative ? RatingStatus::WatchNegative : RatingStatus::None};
}

const CompRatings::Source& CompRatings::source(RatingKind kind) const
{
    switch (kind) {
    case RatingKind::Vireo: return vireo_;
    case RatingKind::Moodys: return moodys_;
    case RatingKind::SP: return sp_;
    case RatingKind::MarketImplied: return marketImplied_;
    case RatingKind::Derived: return derived_;
    }
    static const Source unknown;
    return unknown;
}

std::string_view CompRatings::getRating(RatingKind kind) const
{
    // A valid component returns a view of its own string, which must not outlive it.
    return isValid() ? std::string_view(source(kind).text) : word::kBlank;
}

int CompRatings::ratingIndexWithStatus(RatingKind kind, bool applyStatus) const
{
    if (!isValid())
        return rating::kNotOnScale;
    const Source& given = source(kind);
    // Without this exit the clamp below would lift a plain "d" (21) to "c" (20) and give an
    // unrated source a rating.
    if (!applyStatus || given.index == rating::kNotOnScale || given.index >= rating::kDefault)
        return given.index;
    const int* notches = FindEntry(statusNotchMap(mode_), given.status);
    if (notches == nullptr)
        return given.index;

    // A status never puts an asset into default, and an outlook takes it no lower than "ccc-".
    const int worst =
        given.status == RatingStatus::OutlookNegative ? std::max(given.index, rating::kCCCMinus) : rating::kC;
    // In StructuredFinance mode "ccc-" (18) on negative watch would reach 21 and is held at 20.
    // For a negative outlook the limit is 18, or the index itself if that is already worse, so
    // "cc" (19) stays at 19 instead of moving up.
    return std::clamp(given.index + *notches, rating::kAAA, worst);
}

Handle<ICompRatings> CompRatings::notch(RatingKind kind, int notches) const
{
    // Starts from the index before its status is applied: "aa" (2) moved by 3 becomes "a" (5). The
    // new component carries neither the status nor the mode of this one.
    const int index = std::clamp(ratingIndex(kind) + notches, rating::kAAA, rating::kDefault);
    return MakeHandle<CompRatings, ICompRatings>(ratingLetterForIndex(index));
}

} // namespace vkvr
