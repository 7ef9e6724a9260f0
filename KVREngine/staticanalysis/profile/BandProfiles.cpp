// The notional by rating, term, default probability and recovery rate.

#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

#include "components/RatingScales.h"
#include "utils/Numbers.h"

namespace vkvr {
namespace {

constexpr int kLastLifeYear = 34;
constexpr int kHundredPercent = 100;
constexpr int kRecoveryBandWidth = 10;
// Negative, so that NotionalByRow leaves the asset out.
constexpr int kNoBand = -1;

/// The notional of each row from 0 to `lastRow`. An asset whose row lies outside is not counted.
template <class RowOf>
DoubleVector NotionalByRow(const Assets& assets, int lastRow, RowOf rowOf)
{
    // Row 0 counts too, hence one element more than `lastRow`.
    DoubleVector notionals(static_cast<std::size_t>(lastRow) + 1);
    for (const auto& asset : assets)
        if (const int row = rowOf(*asset); row >= 0 && row <= lastRow)
            notionals[static_cast<std::size_t>(row)] += asset->getNotional();
    return notionals;
}

// The key of a share is the index of its row, here a percentage. Bands whose notional sums to zero
// or less, as short positions can cause, get no entry.
std::map<int, double> SharesOfOccupiedBands(const DoubleVector& notionals, double total)
{
    std::map<int, double> shares;
    for (int band = 0; const double notional : notionals) {
        if (notional > 0.0)
            shares[band] = QuotientOrZero(notional, total);
        ++band;
    }
    return shares;
}

int TermInYears(const AssetBase& asset)
{
    // Rounds up in whole numbers: 12 months give 1 year, 13 give 2, and 0 stays 0. A term of 409
    // months gives 35, beyond kLastLifeYear, and is not counted in any row.
    return (asset.getTerm() + kMonthsPerYear - 1) / kMonthsPerYear;
}

/// The first band is open at 0: an asset that cannot default is in none.
int DefaultProbabilityBand(const AssetBase& asset)
{
    // In binary, 0.07 * 100.0 comes out slightly above 7, and a plain ceiling would put it in band
    // 8; hence the rounding first.
    const double percent = RoundToCents(asset.getOneYearPD() * 100.0);
    return percent > 0.0 ? CeilToInt(percent) : kNoBand;
}

/// The first band is closed at 0.
int RecoveryBand(const AssetBase& asset)
{
    // The minimum of 1 puts a recovery of 0 into the band that ends at 10. From there 40 stays in
    // band 40, as 49 / 10 * 10 is 40, and 41 goes to band 50.
    const int percent = std::max(CeilToInt(100.0 * asset.getRecovery()->getLastRecovery()), 1);
    return (percent + kRecoveryBandWidth - 1) / kRecoveryBandWidth * kRecoveryBandWidth;
}

} // namespace

void PortfolioStatsAnalysis::ComputeRatingProfile()
{
    auto& labels = labelRows(entry::kRatingLabel);
    auto& shares = valueRows(entry::kRatingValue);
    const DoubleVector notionals =
        NotionalByRow(assets_, rating::kScaleSize - 1, std::mem_fn(&AssetBase::getDerivedRatingIndex));
    // Each rating on the scale gets a label and a share, even without any notional, so the rows of
    // both tables match.
    for (int index = 0; const double notional : notionals) {
        labels[index] = ratingLetterForIndex(index);
        shares[index] = total_ != 0.0 ? 1.0 / total_ * notional : 0.0;
        ++index;
    }
}

void PortfolioStatsAnalysis::ComputeLifeProfile()
{
    addNumberedLabels(entry::kLifeLabel, 0, kLastLifeYear);
    auto& shares = valueRows(entry::kLifeValue);
    for (int year = 0; const double notional : NotionalByRow(assets_, kLastLifeYear, TermInYears))
        shares[year++] = QuotientOrZero(notional, total_);
}

void PortfolioStatsAnalysis::ComputeDefaultProbabilityProfile()
{
    // All 100 bands are labelled, but only occupied ones get a value, so a reader of the values
    // must expect missing keys.
    addNumberedLabels(entry::kPdLabel, 1, kHundredPercent);
    valueRows(entry::kPdValue) =
        SharesOfOccupiedBands(NotionalByRow(assets_, kHundredPercent, DefaultProbabilityBand), total_);
}

void PortfolioStatsAnalysis::ComputeBaseRecoveryProfile()
{
    // The labels run 10, 20 and so on up to 100, the same keys that RecoveryBand returns.
    addNumberedLabels(entry::kBaseRecoveryLabel, kRecoveryBandWidth, kHundredPercent, kRecoveryBandWidth);
    valueRows(entry::kBaseRecoveryValue) =
        SharesOfOccupiedBands(NotionalByRow(assets_, kHundredPercent, RecoveryBand), total_);
}

} // namespace vkvr
