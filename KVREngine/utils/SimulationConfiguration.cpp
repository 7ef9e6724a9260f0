/*
 * Turns a deal's mode text into a RatingsMode, ignoring case and outer blanks.
 */
#include "utils/SimulationConfiguration.h"

#include "utils/Text.h"

namespace vkvr {

RatingsMode parseDealMode(std::string_view text)
{
    return Normalize(text) == kOneNotchOutlookMode ? RatingsMode::OneNotchOutlook : RatingsMode::Criteria;
}

} // namespace vkvr
