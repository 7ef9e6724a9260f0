/*
 * Turns a region and a rating label into a lower-case key, looks that up in the reference table
 * and remembers the answer. The table is held by reference, so it must outlive the object.
 */
#include "datamodel/RecoveryTiming.h"

#include "staticdata/StaticDataManager.h"
#include "utils/LookupResult.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"
#include "validation/ValidationManager.h"

namespace vkvr {

RecoveryTiming::RecoveryTiming()
    : table_(StaticDataManager::instance().GetNameVecDoublePairs(table::kRecoveryTiming))
{}

std::optional<int> RecoveryTiming::month(bool unitedStates, std::string_view ratingLabel)
{
    const std::string key =
        ToLower(Concat({unitedStates ? "CFI_RT_LL_CLO_US_" : "CFI_RT_LL_CLO_EU_", ratingLabel}));
    // A new key starts with an empty result, so a miss is remembered too and warns only once.
    // Found values are rounded: 17.5 gives 18, 17.4 gives 17.
    const auto [entry, isNew] = known_.try_emplace(key);
    if (isNew) {
        if (const DoubleVector* row = FindEntry(table_, key); row != nullptr && !row->empty())
            entry->second = TruncateToInt(row->front() + 0.5);
        else
            FileGeneralWarning(Concat({"Table ", table::kRecoveryTiming, " has no value for '", key,
                                       "'; that recovery time is left out."}));
    }
    return entry->second;
}

} // namespace vkvr
