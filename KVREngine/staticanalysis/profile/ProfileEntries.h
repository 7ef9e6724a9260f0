#pragma once

#include <string_view>

/// The entries of a portfolio profile. Those of one paragraph share their row keys; a value is a share of the
/// subset's notional unless its comment says otherwise.
namespace vkvr::entry {

// By position on the rating scale.
inline constexpr std::string_view kRatingLabel = "RATING_LABEL";
inline constexpr std::string_view kRatingValue = "RATING_VALUE";

// By term in years, rounded up.
inline constexpr std::string_view kLifeLabel = "WAL_LABEL";
inline constexpr std::string_view kLifeValue = "WAL_VALUE";

// By the top of a band of the one-year default probability, in percent. An empty band has no value.
inline constexpr std::string_view kPdLabel = "PD_LABEL";
inline constexpr std::string_view kPdValue = "PD_VALUE";

// The same for the recovery rate at "ccc".
inline constexpr std::string_view kBaseRecoveryLabel = "BASERR_LABEL";
inline constexpr std::string_view kBaseRecoveryValue = "BASERR_VALUE";

inline constexpr std::string_view kIndustryLabel = "INDUSTRY_LABEL";
inline constexpr std::string_view kIndustrySectorLabel = "INDUSTRY_SECTOR_LABEL";
inline constexpr std::string_view kIndustryValue = "INDUSTRY_VALUE";
/// The average one-year default probability. The rows line up only if every asset has an industry.
inline constexpr std::string_view kIndustryPd = "WA_PD_VALUE";

inline constexpr std::string_view kCountryLabel = "COUNTRY_LABEL";
inline constexpr std::string_view kCountryRegionLabel = "COUNTRY_REGION_LABEL";
inline constexpr std::string_view kCountryValue = "COUNTRY_VALUE";

inline constexpr std::string_view kCountrySectorLabel = "COUNTRY_SECTOR_LABEL";
inline constexpr std::string_view kCountrySectorRatingLabel = "INDUSTRY_SECTOR_RATING_LABEL";
/// In percent.
inline constexpr std::string_view kCountrySectorValue = "RATING_PAR_VALUE";

inline constexpr std::string_view kTopObligorLabel = "TOP_OBLIGOR_LABEL";
/// The asset's notional.
inline constexpr std::string_view kTopObligorValue = "TOP_OBLIGOR_VALUE";

// By month: the share of a pool that is outstanding, and its average margin or floor.
inline constexpr std::string_view kMonthLabel = "AGR_AMO_LABEL";
inline constexpr std::string_view kOutstanding = "AGR_AMO_VALUE";
inline constexpr std::string_view kFixedOutstanding = "PORTFOLIO_FIXED_PRCT";
inline constexpr std::string_view kFloatingOutstanding = "PORTFOLIO_FLOAT_PRCT";
inline constexpr std::string_view kFixedMargin = "PORTFOLIO_WA_FIXED";
inline constexpr std::string_view kFloatingMargin = "PORTFOLIO_WA_FLOATING";
inline constexpr std::string_view kFloor = "PORTFOLIO_WA_FLOOR";
/// Of what is outstanding in that month.
inline constexpr std::string_view kFlooredShare = "PORTFOLIO_WA_FLOOR_PROP";

} // namespace vkvr::entry
