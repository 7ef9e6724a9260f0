/*
 * Writes the distributions of each subset from tables of constants: a constant ties an output
 * element to the entries of the profile that fill it, and SubsetLayouts says which subset gets
 * which. For each subset the portfolio is narrowed, profiled afresh and written, common
 * distributions first. Recovery timing takes a separate path, since it is needed before the
 * defaulted assets are removed.
 */
#include "adapters/output/PortfolioStatistics.h"

#include "adapters/output/Distributions.h"
#include "adapters/output/Subsets.h"
#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

namespace vkvr {
namespace {

using namespace entry;

// In no layout, because its figures come from the portfolio's own recovery timing and not from the
// profile.
constexpr Distribution kRecoveryTiming{"RecoveryTimingDist", kRecoveryMonth, kRecoveryShare, kRecoveryRating};

/// Every subset begins with these.
constexpr Distribution kCommonDistributions[] = {
    {"CountryDistrib", kCountryLabel, kCountryValue, kCountryRegionLabel},
    {"SubSectorDist", kIndustryLabel, kIndustryValue, kIndustrySectorLabel},
    {"WALDist", kLifeLabel, kLifeValue},
    {"BaseRRDist", kBaseRecoveryLabel, kBaseRecoveryValue},
    {"AmoDist", kMonthLabel, kOutstanding},
    {"TopOblgList", kTopObligorLabel, kTopObligorValue},
};

// From here on a distribution reaches the output only for the subsets whose layout lists it.
constexpr Distribution kRatings{"RatDist", kRatingLabel, kRatingValue};
constexpr Distribution kRatingsBySector{"RatingyContrySectorDist", kCountrySectorLabel, kCountrySectorValue,
                                        kCountrySectorRatingLabel};
constexpr Distribution kPds{"PDDist", kPdLabel, kPdValue};
constexpr Distribution kPdsByIndustry{"WAPDIndustryDist", kIndustryLabel, kIndustryPd};
constexpr Distribution kFloatingMargins{"WAFloatingRateMarginDist", kMonthLabel, kFloatingMargin};
constexpr Distribution kFixedMargins{"WAFixedRateMarginDist", kMonthLabel, kFixedMargin};
constexpr Distribution kFloatingRunOff{"WAFloatingRateAmntPrctDist", kMonthLabel, kFloatingOutstanding};
constexpr Distribution kFixedRunOff{"WAFixedRateAmntPrctDist", kMonthLabel, kFixedOutstanding};
// Carries two values for each month, the floored share and the floor, so it needs a writer of its
// own.
constexpr TwoKeyDistribution kFloors{"WAAssetFloorDist", kMonthLabel, kFlooredShare, kFloor};

/// What one subset has after the common distributions, in the order in which it is written.
struct SubsetLayout {
    AssetFamily subset;
    std::vector<Distribution> distributions;
    // A flag, as kFloors is of another type than the vector's elements.
    bool floors = false;
    // Asks for the floating and then the fixed buckets, which come from the portfolio itself and
    // are written last.
    bool rateBuckets = false;
};

std::vector<SubsetLayout> SubsetLayouts()
{
    // Elements are appended in this order, except that one which already exists keeps its place,
    // as PtflCorp does after WriteRecoveryTiming.
    return {
        {.subset = AssetFamily::Corporate,
         .distributions = {kRatings, kRatingsBySector, kFloatingMargins, kFixedMargins, kFloatingRunOff,
                           kFixedRunOff},
         .floors = true},
        {.subset = AssetFamily::StructuredFinance, .distributions = {kRatings, kRatingsBySector}},
        {.subset = AssetFamily::CorporateSme,
         .distributions = {kPds, kPdsByIndustry, kFloatingMargins, kFixedMargins, kFloatingRunOff,
                           kFixedRunOff},
         .rateBuckets = true},
        {.subset = kWholePortfolio, .distributions = {kPds, kRatings}},
        {.subset = AssetFamily::ProjectFinance, .distributions = {kRatings}},
    };
}

// Profiles the assets in view at the time of the call, so the subset must be selected first. The
// numeric labels are dropped; the writers work from the other two tables.
ProfileTables ProfileOf(const Portfolio& portfolio)
{
    NumericLabelTables numericLabels;
    ProfileTables tables;
    PortfolioStatsAnalysis(portfolio).GetTables(numericLabels, tables.values, tables.labels);
    return tables;
}

void WriteProfileDistributions(DOMElement& subset, const ProfileTables& tables)
{
    for (const Distribution& distribution : kCommonDistributions)
        WriteDistribution(subset, distribution, tables);
}

void WriteSubset(DOMElement& subset, const SubsetLayout& layout, const Portfolio& portfolio)
{
    // One profile serves all distributions of the subset, so the analysis runs once for each
    // subset.
    const ProfileTables tables = ProfileOf(portfolio);
    WriteProfileDistributions(subset, tables);
    for (const Distribution& distribution : layout.distributions)
        WriteDistribution(subset, distribution, tables);
    if (layout.floors)
        WriteTwoKeyDistribution(subset, kFloors, tables);
    if (layout.rateBuckets)
        for (const std::string_view basis : {word::kFloating, word::kFixed})
            WriteInterestRateBuckets(subset, portfolio.interestRateBuckets(basis), basis);
}

} // namespace

// Does not narrow the portfolio: the timing covers whatever is in view, although it is filed under
// the corporate subset.
void WriteRecoveryTiming(DOMElement& section, const Portfolio& portfolio)
{
    ProfileTables tables;
    portfolio.recoveryTimingDistribution(tables.values, tables.labels);
    WriteDistribution(SubsetElement(section, AssetFamily::Corporate), kRecoveryTiming, tables);
}

void WritePortfolioStatistics(DOMElement& section, Portfolio& portfolio)
{
    for (const SubsetLayout& layout : SubsetLayouts()) {
        // Must precede the count, which is then that of the subset. The selection lasts for one
        // turn of the loop.
        const SelectedSubset selected(portfolio, layout.subset);
        // An empty subset gets no element here, yet PtflCorp may still stand with its recovery
        // timing alone.
        if (portfolio.numAssets() > 0)
            WriteSubset(SubsetElement(section, layout.subset), layout, portfolio);
    }
}

} // namespace vkvr
