#pragma once

#include "datamodel/DefaultMonthSearch.h"
#include "platform/TrialMemory.h"
#include "utils/RatingLevels.h"

namespace vkvr {

/// What a default reads of an asset and no trial writes. Every thread reads the same block, so that a
/// portfolio of many loans keeps one copy of these lines in the shared cache, not one per thread.
struct alignas(kCacheLine) AssetDefaultTerms : InTrialMemory {
    /// Searches the first `months` of the counted thresholds.
    AssetDefaultTerms(const Curve& counted, unsigned months, const LevelVector& severities)
        : monthSearch(counted, months), lossSeverities(severities), countedThresholds(counted)
    {}

    /// Its first two lines.
    DefaultMonthSearch monthSearch;
    /// 1 - recovery rate, level by level.
    LevelVector lossSeverities;
    /// What monthSearch reads.
    Curve countedThresholds;
};

} // namespace vkvr
