#pragma once

#include "utils/RatingLevels.h"
#include "utils/TableTypes.h"

#include <string_view>

/// Both scales run from 0 ("aaa") to 21 ("d"); 22 ("blank") and 23 ("none") mean that there is no rating.
namespace vkvr {

/// Lower-case text to index.
using RatingScale = NameMap<int>;

RatingScale buildLetterRatingScale();
RatingScale buildMoodysRatingScale();

/// Blanks around the text and its case do not matter; rating::kNotOnScale for anything else.
int letterScaleIndex(std::string_view text);
int moodysScaleIndex(std::string_view text);

/// Lower case; "N/A" for an index outside the scale.
std::string_view ratingLetterForIndex(int index);

} // namespace vkvr
