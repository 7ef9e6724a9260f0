/*
 * Computes the whole profile in the constructor and keeps it in three tables by entry name, which
 * GetTables later copies out. The individual profiles are filled in through valueRows and
 * labelRows, which create an entry on first use.
 */
#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

#include "utils/Numbers.h"

namespace vkvr {

// The initialisers depend on the order of the members: the leading family is read from assets_,
// and its total needs the family. With no asset in view, at(0) throws.
PortfolioStatsAnalysis::PortfolioStatsAnalysis(const Portfolio& portfolio)
    : assets_(portfolio.currentAssets()), total_(portfolio.totalNotional()),
      leadingFamily_(assets_.at(0)->getAssetTypeInterface()),
      leadingFamilyTotal_(portfolio.notionalByAssetType(leadingFamily_))
{
    ComputeRatingProfile();
    ComputeLifeProfile();
    ComputeIndustryProfile();
    ComputeCountryProfile();
    ComputeDefaultProbabilityProfile();
    ComputeIndustryDefaultProbability();
    ComputeRatingSectorCountryProfile();
    ComputeBaseRecoveryProfile();
    ComputeTopObligors();
    ComputeRateAndAmortisationProfile();
}

void PortfolioStatsAnalysis::GetTables(NumericLabelTables& numericLabels, ValueTables& values,
                                       LabelTables& labels) const
{
    numericLabels.insert(numericLabelTable_.begin(), numericLabelTable_.end());
    values.insert(valueTable_.begin(), valueTable_.end());
    labels.insert(labelTable_.begin(), labelTable_.end());
}

void PortfolioStatsAnalysis::addNumberedLabels(std::string_view name, int first, int last, int step)
{
    auto& numbers = numericLabelTable_[std::string(name)];
    auto& texts = labelRows(name);
    // `step` must be positive for the loop to end.
    for (int key = first; key <= last; key += step) {
        numbers[key] = key;
        texts[key] = IntToString(key);
    }
}

} // namespace vkvr
