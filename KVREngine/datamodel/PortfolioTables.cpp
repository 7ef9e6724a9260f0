// The portfolio's recovery-timing and interest-rate tables, and the figures of assets already in default.

#include "datamodel/Portfolio.h"

#include "components/RatingScales.h"
#include "datamodel/RecoveryTiming.h"
#include "utils/Numbers.h"

#include <cmath>

namespace vkvr {
namespace {

constexpr std::size_t kRateBuckets = 8;

/// By rating label, then by month.
using RecoveryCells = std::map<std::pair<std::string_view, int>, double>;

// Spreads one asset's recoveries over the cells, one rating level at a time. A notional of 10 with
// a rate of 0.4, out of 50 in default, adds 0.08 at that level; contributions with the same label
// and month add up.
void AddRecoveries(const AssetBase& asset, double defaultedNotional, RecoveryTiming& timing,
                   RecoveryCells& cells)
{
    const bool unitedStates = asset.getIssuer()->getCountry() == word::kUnitedStates;
    // Rounding down first keeps a negative time negative: -0.5 becomes -1 and leads to the
    // reference table, where truncation alone would give 0, which counts as a month of the asset's
    // own.
    const int ownMonth = TruncateToInt(std::floor(asset.getInterestTerms().recoveryTime));
    for (int level = rating::kAAA; level <= rating::kCCCPlus; ++level) {
        const std::string_view label = ratingLetterForIndex(level == rating::kCCCPlus ? rating::kCCC : level);
        const double rate = asset.getRecovery()->getRates()[static_cast<std::size_t>(level)];
        if (const auto month = ownMonth >= 0 ? ownMonth : timing.month(unitedStates, label))
            cells[{label, *month}] += asset.getNotional() * rate / defaultedNotional;
    }
}

/// Neighbouring rates, taken together.
struct RateBucket {
    /// The share of the notional above which the bucket is full.
    double limit = 1.0 / kRateBuckets;
    WeightedAverage rates{};

    void add(double rate, double notional) { rates.add(rate, notional); }
    double total() const { return rates.weightSum; }
    RateShare summary(double referenceNotional) const
    {
        return {rates.value(), QuotientOrZero(total(), referenceNotional)};
    }
};

} // namespace

// Returns before it creates any column when nothing is in default, which also keeps a zero divisor
// out of AddRecoveries. Only corporate assets fill cells, but the shares are of the whole
// defaulted notional.
void Portfolio::recoveryTimingDistribution(ValueTables& values, LabelTables& labels) const
{
    const double defaulted = defaultedNotional();
    if (defaulted <= 0.0)
        return;

    // Shared by all assets of this call, so a key missing from the table is reported once, not per
    // asset.
    RecoveryTiming timing;
    RecoveryCells cells;
    for (const auto& asset : current_.assets)
        if (asset->isDefaulted() && asset->getAssetTypeInterface() == AssetFamily::Corporate)
            AddRecoveries(*asset, defaulted, timing, cells);

    auto& months = labels[std::string(entry::kRecoveryMonth)];
    auto& ratings = labels[std::string(entry::kRecoveryRating)];
    auto& shares = values[std::string(entry::kRecoveryShare)];
    // The map's order decides the rows: by label in character order, then by month. One row key in
    // all three columns ties a row together.
    for (int row = 0; const auto& [cell, share] : cells) {
        ratings[row] = cell.first;
        months[row] = IntToString(cell.second);
        shares[row] = share;
        ++row;
    }
}

std::pair<std::map<double, double>, double> Portfolio::interestRateNotionals(std::string_view rateBasis) const
{
    std::map<double, double> notionalByRate;
    double total = 0.0;
    for (const auto& asset : current_.assets) {
        const InterestTerms& terms = asset->getInterestTerms();
        if (terms.rateBasis != rateBasis)
            continue;
        // A fixed-rate asset is filed under its rate, any other under its margin; equal keys are
        // merged.
        notionalByRate[terms.isFixed() ? terms.rate : terms.margin] += asset->getNotional();
        total += asset->getNotional();
    }
    return {std::move(notionalByRate), total};
}

std::vector<RateShare> Portfolio::interestRateBuckets(std::string_view rateBasis) const
{
    const auto [notionalByRate, total] = interestRateNotionals(rateBasis);
    // With eight distinct rates or fewer, none are merged, whatever their shares.
    const bool onePerRate = notionalByRate.size() <= kRateBuckets;

    std::vector<RateBucket> buckets(1);
    double remainingShare = 1.0;
    for (const auto& [rate, notional] : notionalByRate) {
        RateBucket& bucket = buckets.back();
        bucket.add(rate, notional);
        const double share = QuotientOrZero(bucket.total(), total);
        // A full bucket leaves the rest to be split evenly among those still to come. If the first
        // holds 0.3 of the notional, above its limit of 0.125, the next limit is 0.7 / 7 = 0.1.
        // The eighth bucket is never closed and takes all remaining rates.
        if (buckets.size() < kRateBuckets && (onePerRate || share > bucket.limit)) {
            remainingShare -= share;
            buckets.push_back({.limit = remainingShare / static_cast<double>(kRateBuckets - buckets.size())});
        }
    }

    std::vector<RateShare> result;
    // Rates were added in ascending order, so going backwards puts the highest first. Closing a
    // bucket opens another, which stays empty if no rate follows; the test drops it.
    for (auto bucket = buckets.rbegin(); bucket != buckets.rend(); ++bucket)
        if (bucket->total() > 0.0)
            result.push_back(bucket->summary(total));
    return result;
}

double Portfolio::defaultedNotional() const
{
    return notionalWhere(std::mem_fn(&AssetBase::isDefaulted));
}

std::array<double, kRatingLevels + 1> Portfolio::defaultedLossByLevel() const
{
    std::array<double, kRatingLevels + 1> losses{};
    for (const auto& asset : current_.assets) {
        if (!asset->isDefaulted())
            continue;
        const LevelVector severities = LossSeveritiesOf(asset->recoveryRatesForOutput());
        for (std::size_t level = 0; level < kRatingLevels; ++level)
            losses[level] += severities[level] * asset->getNotional();
    }
    // The array has one element more than there are levels; it repeats the kCCC loss.
    losses.back() = losses[rating::kCCC];
    return losses;
}

double Portfolio::defaultedNotionalPct() const
{
    // Selects by hasHighPD(), whereas defaultedNotional() goes by isDefaulted(), so the two can
    // cover different assets.
    const auto notional = [](const AssetBase& asset) {
        return asset.hasHighPD() ? PositivePart(asset.getNotional()) : 0.0;
    };
    return Share(sum(notional), totalNotional());
}

double Portfolio::defaultedLossPct() const
{
    const auto loss = [](const AssetBase& asset) {
        return asset.hasHighPD() ? PositivePart(asset.getCccLossSeverity() * asset.getNotional()) : 0.0;
    };
    return Share(sum(loss), totalNotional());
}

} // namespace vkvr
