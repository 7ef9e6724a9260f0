#pragma once

#include "datamodel/DefaultMonthSearch.h"
#include "platform/TrialMemory.h"
#include "utils/RatingLevels.h"

#include <memory>

namespace vkvr {

/// What a default reads of an asset and no trial writes. Every thread reads the same block, so that a
/// portfolio of many loans keeps one copy of these lines in the shared cache, not one per thread.
struct alignas(kCacheLine) AssetDefaultTerms : InTrialMemory {
    /// Searches the first `months` of the counted thresholds. The fractions of the `amount` outstanding are
    /// known month by month as far as they go, and the last holds ever after.
    AssetDefaultTerms(const Curve& counted, unsigned months, const LevelVector& severities,
                      const Curve& fractions, double amount)
        : monthSearch(counted, months), lossSeverities(severities), outstanding(fractions.values().data()),
          notional(amount), lastOutstandingMonth(static_cast<std::uint32_t>(fractions.values().size() - 1)),
          curves_(
              std::make_unique<const ReadCurves>(ReadCurves{.counted = counted, .outstanding = fractions}))
    {}

    const double* outstandingIn(int month) const
    {
        return outstanding + std::min<unsigned>(static_cast<unsigned>(month), lastOutstandingMonth);
    }
    /// The notional outstanding in the month.
    double notionalIn(int month) const { return *outstandingIn(month) * notional; }
    /// Adds, level by level, what a default loses of the amount at stake.
    void addLossesTo(LevelVector& sums, double exposure) const
    {
        for (std::size_t level = 0; level < kRatingLevels; ++level)
            sums[level] += lossSeverities[level] * exposure;
    }

    /// Asks for every line that a default reads here.
    void prefetch() const { Prefetch(this, sizeof(AssetDefaultTerms)); }

    /// Its first two lines.
    DefaultMonthSearch monthSearch;
    /// 1 - recovery rate, level by level.
    LevelVector lossSeverities;
    // In the last line of the severities.
    const double* outstanding;
    double notional;
    std::uint32_t lastOutstandingMonth;

private:
    /// What monthSearch and outstanding read, kept apart so that the block fills no more lines than it reads.
    struct ReadCurves {
        Curve counted;
        Curve outstanding;
    };
    std::unique_ptr<const ReadCurves> curves_;
};

// A default reads every line.
static_assert(sizeof(AssetDefaultTerms) == 5 * kCacheLine);

} // namespace vkvr
