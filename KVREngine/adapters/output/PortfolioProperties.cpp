/*
 * Writes the key figures of a portfolio subset as attributes of that subset's element. Each public
 * function first selects the subset on the portfolio, then collects the figures as a list of names
 * and typed values, and SetProperties turns them into text. Most getters take no subset argument,
 * so they depend on that selection being in force.
 */
#include "adapters/output/PortfolioProperties.h"

#include "adapters/output/Subsets.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

#include <variant>

namespace vkvr {
namespace {

struct Property {
    std::string_view name;
    /// The type decides how it is written: with six decimals, as a count or as it is.
    std::variant<double, int, std::string> value;
};

using Properties = std::vector<Property>;

// Call only while the wanted subset is selected; nothing here says which one it is.
Properties DelinquencyProperties(const Portfolio& portfolio)
{
    return {
        {"WADeli12Plus", portfolio.averageDaysDelinquentDefaulted()},
        {"Foreclosed", portfolio.defaultedNotional()},
    };
}

Properties PortfolioProperties(const Portfolio& portfolio, AssetFamily subset)
{
    // Read once, since both the numeric and the alphabetic rating come from it.
    const double ratingNumber = portfolio.waRatingNum();
    const CollateralLevel collateral = portfolio.waCollateralLevel();
    const NamedShare industry = portfolio.largestIndustry(subset);
    const NamedShare country = portfolio.largestCountry(subset);
    // A value's C++ type picks its format, which is why the maximum life is cast to double: it is
    // then written with decimals and not as a count. "PftlWARnum" and "CLOWARR" are read back by
    // the interpolation under these names, the latter as per cent, so 0.45 must be written as 45.
    // The delinquency bands adjoin in whole days, 29 then 30 and 59 then 60, so moving one limit
    // means moving its neighbour.
    return {
        {"Notional", portfolio.totalNotional()},
        {"NumOblg", portfolio.numObligors()},
        {"NumAssets", portfolio.numAssets()},
        {"PftlWARnum", 100.0 * ratingNumber},
        {"PtflWARalpha", ToUpper(Portfolio::waRatingAlpha(ratingNumber))},
        {"CLOWARR", 100.0 * portfolio.cloWARR()},
        {"CLOWARR_OLD", 100.0 * portfolio.cloWARROld()},
        {"WAL", portfolio.weightedAverageLife()},
        {"MaxLife", static_cast<double>(portfolio.maxLife())},
        {"PCL", portfolio.portfolioCorrelationLevel()},
        {"WAM", portfolio.weightedAverageMaturity()},
        {"WAOneYrPD", portfolio.waOneYearPD()},
        {"DeliqBal30", portfolio.delinquentBalance(1, 29)},
        {"DeliqBal60", portfolio.delinquentBalance(30, 59)},
        {"DeliqBal90", portfolio.delinquentBalance(60, 89)},
        {"DeliqBal90Plus", portfolio.delinquentBalance(90, 364)},
        {"DeliqBal365Plus", portfolio.delinquentBalance(365, 10000)},
        {"FloatRatePrct", portfolio.floatRatePct()},
        {"FloatRateSpread", portfolio.floatRateSpread()},
        {"AmortNotional", portfolio.amortisingNotionalPct()},
        {"LargstOblgNotionalPrct", portfolio.largestObligorsNotionalPct(1)},
        {"Largst10OblgNotionalPrct", portfolio.largestObligorsNotionalPct(10)},
        {"Obligors50bpsPrct", portfolio.obligors50bpsPct()},
        {"WACltLvlAll", collateral.loanToValue},
        {"FirstLienMortPrct", collateral.firstLienShare},
        {"LargstIndustByNotional", industry.name},
        {"LargstIndustByPrct", industry.share},
        {"LargstCountryByNotional", country.name},
        {"LargstCountryByPrct", country.share},
        {"RealEstatePrct", portfolio.realEstatePct(subset)},
        {"LargstIndustByOblg", portfolio.largestIndustryByObligors(subset)},
        {"OcuOblg", portfolio.ocuObligors()},
    };
}

void SetProperties(DOMElement& element, const Properties& properties)
{
    // The string branch is the fallback: a type added to the variant without a branch of its own
    // would make std::get throw.
    for (const auto& [name, value] : properties) {
        if (const double* number = std::get_if<double>(&value))
            SetNumberAttribute(element, name, *number);
        else if (const int* count = std::get_if<int>(&value))
            SetAttribute(element, name, IntToString(*count));
        else
            SetAttribute(element, name, std::get<std::string>(value));
    }
}

} // namespace

void WriteDelinquencyProperties(DOMElement& section, AssetFamily subset, Portfolio& portfolio)
{
    // The object needs a name, though it is not used again: a temporary would be destroyed at the
    // end of this line, before the figures are read.
    const SelectedSubset selected(portfolio, subset);
    SetProperties(SubsetElement(section, subset), DelinquencyProperties(portfolio));
}

void WritePortfolioProperties(DOMElement& section, AssetFamily subset, Portfolio& portfolio)
{
    // Selected before the call below, which also passes the subset on for the getters that take it
    // as an argument, such as those of the largest industry and country.
    const SelectedSubset selected(portfolio, subset);
    SetProperties(SubsetElement(section, subset), PortfolioProperties(portfolio, subset));
}

} // namespace vkvr
