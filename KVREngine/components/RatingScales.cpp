/*
 * Translates rating texts to indices and back through two ordered lists. Each list becomes a map
 * once, on its first look-up, and is then searched with normalised text.
 */
#include "components/RatingScales.h"

#include "utils/Text.h"

#include <algorithm>

namespace vkvr {
namespace {

using ScaleTexts = std::array<std::string_view, rating::kScaleSize>;

// A text's position is its index, so inserting or reordering entries would break the match with
// the rating constants.
constexpr ScaleTexts kLetterTexts{"aaa",  "aa+",  "aa",   "aa-", "a+",  "a",  "a-",    "bbb+",
                                  "bbb",  "bbb-", "bb+",  "bb",  "bb-", "b+", "b",     "b-",
                                  "ccc+", "ccc",  "ccc-", "cc",  "c",   "d",  "blank", "none"};

// Lines up with the letter scale entry by entry: "baa2" and "bbb" are both 8, which lets
// CompRatings compare the agencies directly.
constexpr ScaleTexts kMoodysTexts{"aaa",  "aa1",  "aa2",  "aa3", "a1",  "a2", "a3",    "baa1",
                                  "baa2", "baa3", "ba1",  "ba2", "ba3", "b1", "b2",    "b3",
                                  "caa1", "caa2", "caa3", "ca",  "c",   "d",  "blank", "none"};

RatingScale BuildScale(const ScaleTexts& texts)
{
    RatingScale scale;
    // The size before insertion is the next index; a repeated text would not be inserted and would
    // shift the later ones.
    for (const std::string_view text : texts)
        scale.emplace(text, static_cast<int>(scale.size()));
    return scale;
}

int IndexOn(const RatingScale& scale, std::string_view text)
{
    const auto entry = scale.find(Normalize(text));
    return entry != scale.end() ? entry->second : rating::kNotOnScale;
}

} // namespace

RatingScale buildLetterRatingScale()
{
    return BuildScale(kLetterTexts);
}

RatingScale buildMoodysRatingScale()
{
    return BuildScale(kMoodysTexts);
}

int letterScaleIndex(std::string_view text)
{
    static const RatingScale scale = buildLetterRatingScale();
    return IndexOn(scale, text);
}

int moodysScaleIndex(std::string_view text)
{
    static const RatingScale scale = buildMoodysRatingScale();
    return IndexOn(scale, text);
}

std::string_view ratingLetterForIndex(int index)
{
    return index >= 0 && index < rating::kScaleSize ? kLetterTexts[static_cast<std::size_t>(index)] : "N/A";
}

} // namespace vkvr
