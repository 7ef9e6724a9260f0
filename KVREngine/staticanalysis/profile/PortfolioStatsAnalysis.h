#pragma once

#include "datamodel/Portfolio.h"
#include "staticanalysis/profile/ProfileEntries.h"

namespace vkvr {

/// The labels that are numbers, as numbers.
using NumericLabelTables = NameMap<std::map<int, int>>;

/// The profile of the assets in a portfolio's current view: how their notional spreads over ratings, terms,
/// industries, countries and obligors, and how it runs off. Short positions count as they are, but not
/// towards the total, which includes the inner CDOs; a share of a total of 0 is 0.
class PortfolioStatsAnalysis {
public:
    /// There must be an asset in view.
    explicit PortfolioStatsAnalysis(const Portfolio& portfolio);

    /// Adds the entries of ProfileEntries.h; one that a table has already is left as it is.
    void GetTables(NumericLabelTables& numericLabels, ValueTables& values, LabelTables& labels) const;

private:
    // Over fixed sets of rows: BandProfiles.cpp
    void ComputeRatingProfile();
    void ComputeLifeProfile();
    void ComputeDefaultProbabilityProfile();
    void ComputeBaseRecoveryProfile();

    // By the issuers' correlation factors: FactorProfiles.cpp
    void ComputeIndustryProfile();
    void ComputeCountryProfile();
    void ComputeIndustryDefaultProbability();
    void ComputeRatingSectorCountryProfile();

    // TopObligors.cpp
    void ComputeTopObligors();

    // RunOffProfile.cpp
    void ComputeRateAndAmortisationProfile();

    std::map<int, double>& valueRows(std::string_view name) { return valueTable_[std::string(name)]; }
    std::map<int, std::string>& labelRows(std::string_view name) { return labelTable_[std::string(name)]; }

    /// Rows from `first` to `last`, each labelled with its own key.
    void addNumberedLabels(std::string_view name, int first, int last, int step = 1);

    Assets assets_;
    double total_;
    /// The family of the first asset, which stands for the subset.
    AssetFamily leadingFamily_;
    double leadingFamilyTotal_;

    NumericLabelTables numericLabelTable_;
    ValueTables valueTable_;
    LabelTables labelTable_;
};

} // namespace vkvr
