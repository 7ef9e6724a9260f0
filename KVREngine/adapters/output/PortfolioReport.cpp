/*
 * Runs the report in a fixed order on a single portfolio that changes on the way. Asset records,
 * delinquency figures and recovery timing are written while the defaulted assets are still in it;
 * the remaining properties and the statistics describe what is left after the removal. Moving a
 * call across that point changes its figures.
 */
#include "adapters/output/PortfolioReport.h"

#include "adapters/output/AssetRecords.h"
#include "adapters/output/PortfolioProperties.h"
#include "adapters/output/PortfolioStatistics.h"
#include "adapters/output/Subsets.h"
#include "utils/Timing.h"

namespace vkvr {
namespace {

constexpr AssetFamily kPropertySubsets[] = {kWholePortfolio, AssetFamily::Corporate,
                                            AssetFamily::CorporateSme, AssetFamily::StructuredFinance,
                                            AssetFamily::ProjectFinance};

void WritePropertiesAndRemoveDefaults(Portfolio& portfolio, const ResultSections& sections)
{
    const TimedPhase phase("%M %I Portfolio Properties : %f\n");
    for (const AssetFamily subset : kPropertySubsets)
        WriteDelinquencyProperties(*sections.portfolioProperties, subset, portfolio);
    // This creates the corporate element of the statistics section, which WritePortfolioStatistics
    // later finds again and adds to.
    WriteRecoveryTiming(*sections.portfolioStatistics, portfolio);

    portfolio.removeDefaultedAssets();
    for (const AssetFamily subset : kPropertySubsets)
        WritePortfolioProperties(*sections.portfolioProperties, subset, portfolio);
}

} // namespace

void WritePortfolioReport(Portfolio& portfolio, const Elements& assetElements, const ResultSections& sections)
{
    // Runs before the removal, while the portfolio still has its defaulted assets.
    WriteAssetRecords(portfolio.currentAssets(), assetElements);
    WritePropertiesAndRemoveDefaults(portfolio, sections);

    const TimedPhase phase("%M %I Portfolio Stats : %f\n");
    WritePortfolioStatistics(*sections.portfolioStatistics, portfolio);
}

} // namespace vkvr
