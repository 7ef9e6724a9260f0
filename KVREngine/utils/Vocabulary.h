/*
 * Fixes the exact spelling of element names, special values and reference table names as
 * compile-time constants in three namespaces, so that code which writes a name and code which
 * looks it up can't drift apart. The constants hold no state and need no start-up code, which lets
 * static objects elsewhere use them during their own construction. The texts are part of the data
 * formats: changing one changes what is read or written, while the identifier beside it can be
 * renamed freely. A mistyped identifier fails to compile, whereas a mistyped literal would simply
 * not match.
 */
#pragma once

#include <string_view>

/// The names that more than one reader or writer must agree on.
namespace vkvr {

/// Elements of a deal and of its results.
namespace tag {
// HasName matches element names letter for letter and with case, so these must not go through
// ToLower or Normalize first. They hold ASCII alone, which HasName needs because it widens one
// char to one XMLCh.
inline constexpr std::string_view kParameters = "Para";
inline constexpr std::string_view kPortfolio = "Ptfl";
inline constexpr std::string_view kAsset = "Asst";
inline constexpr std::string_view kAssetId = "AID";
inline constexpr std::string_view kAssetType = "AType";
inline constexpr std::string_view kIssuerId = "IID";
inline constexpr std::string_view kParValue = "ParVal";
inline constexpr std::string_view kBalanceDate = "CBalDate";
inline constexpr std::string_view kCountry = "Country";
inline constexpr std::string_view kIndustry = "CoIndustry";
inline constexpr std::string_view kSubsector = "ABSSubsector";
inline constexpr std::string_view kLocalRegion = "PFLocR";
inline constexpr std::string_view kCollateralItem = "SMECltItem";

inline constexpr std::string_view kRiskMeasures = "OutRiskMeasures";
inline constexpr std::string_view kForeclosedRiskMeasures = "ForeclosedOutRiskMeasures";
inline constexpr std::string_view kCashflowModel = "OutCashflowModel";
inline constexpr std::string_view kDefaultTiming = "OutDefaultTiming";
inline constexpr std::string_view kPortfolioProperties = "OutPortfolioProps";
inline constexpr std::string_view kPortfolioStatistics = "OutPortfolioStats";
inline constexpr std::string_view kDefaultCountDistribution = "OutDistributionDefaultNum";
// The first 15 letters of OutDistributionDefaultNum are this whole name. A comparison must cover
// the full length, as HasName does by asking for the end of the node's name; a prefix test would
// take one for the other.
inline constexpr std::string_view kDistribution = "OutDistribution";
} // namespace tag

/// Values with a meaning of their own, trimmed and lower-cased.
namespace word {
inline constexpr std::string_view kBlank = "blank";
inline constexpr std::string_view kNone = "none";
// The capitals matter: text that went through Normalize or ToLower can't equal this one, so it has
// to be compared with its case intact.
inline constexpr std::string_view kNoName = "NoName";
inline constexpr std::string_view kSenior = "senior";
inline constexpr std::string_view kFixed = "fixed";
inline constexpr std::string_view kFloating = "floating";
inline constexpr std::string_view kSovereign = "sovereign";
// Normalize trims the ends but leaves inner spaces alone, so the same words with two spaces
// between them don't match.
inline constexpr std::string_view kBankingAndFinance = "banking and finance";
inline constexpr std::string_view kUnitedStates = "united states";
inline constexpr std::string_view kResidentialProperty = "residential property";
inline constexpr std::string_view kCommercialProperty = "commercial property";
} // namespace word

/// Reference tables; docs/reference-data.md describes each.
namespace table {
// Table names are upper case throughout, the opposite of most words above, so a name that went
// through Normalize no longer equals its constant.
inline constexpr std::string_view kGlobalBase = "GLOBAL_BASE";
inline constexpr std::string_view kEmergingMarketBase = "EMERGING_MARKET_BASE";
inline constexpr std::string_view kRegionUplift = "REGION_UPLIFT";
inline constexpr std::string_view kCountryUplift = "COUNTRY_UPLIFT";
inline constexpr std::string_view kLocalRegionUplift = "LOCAL_REGION_UPLIFT";
inline constexpr std::string_view kCorpSectorUplift = "CORP_SECTOR_UPLIFT";
inline constexpr std::string_view kCorpIndustryUplift = "CORP_INDUSTRY_UPLIFT";
inline constexpr std::string_view kCorpLocalIndustryUplift = "CORP_LOCAL_INDUSTRY_UPLIFT";
inline constexpr std::string_view kAbsSectorUplift = "ABS_SECTOR_UPLIFT";
inline constexpr std::string_view kAbsSubsectorUplift = "ABS_SUBSECTOR_UPLIFT";
inline constexpr std::string_view kAbsCountrySectorUplift = "ABS_COUNTRY_SECTOR_UPLIFT";
inline constexpr std::string_view kAbsCountrySubsectorUplift = "ABS_COUNTRY_SUBSECTOR_UPLIFT";
inline constexpr std::string_view kAbsCountrySubsectorVintageUplift = "ABS_COUNTRY_SUBSECTOR_VINTAGE_UPLIFT";

inline constexpr std::string_view kCountryRegionMap = "COUNTRY_REGION_MAP";
inline constexpr std::string_view kEmergingMarketRegionMap = "EMERGING_MARKET_REGION_MAP";
inline constexpr std::string_view kCorpIndustrySectorMap = "CORP_INDUSTRY_SECTOR_MAP";
inline constexpr std::string_view kAbsSectorSubsectorMap = "ABS_SECTOR_SUBSECTOR_MAP";
// This name has REGIONS where LOCAL_REGION_UPLIFT has REGION, so one table's name can't be built
// from another's by swapping the ending.
inline constexpr std::string_view kLocalRegionsCountryMap = "LOCAL_REGIONS_COUNTRY_MAP";
inline constexpr std::string_view kNaceCodeCorpIndustryMap = "NACE_CODE_CORP_INDUSTRY_MAP";
inline constexpr std::string_view kUiIndustryMap = "UI_INDUSTRY_MAP";
inline constexpr std::string_view kUiCountryMap = "UI_COUNTRY_MAP";
inline constexpr std::string_view kUiAmoMethodMap = "UI_AMO_METHOD_MAP";
inline constexpr std::string_view kUiPayFrequencyMap = "UI_PAY_FREQUENCY_MAP";
inline constexpr std::string_view kUiLoanInterestBasisMap = "UI_LOAN_INTEREST_BASIS_MAP";
inline constexpr std::string_view kUiBankIrMap = "UI_BANK_IR_MAP";
inline constexpr std::string_view kUiCltTypeMap = "UI_CLT_TYPE_MAP";
inline constexpr std::string_view kUiCltLocationMap = "UI_CLT_LOCATION_MAP";
inline constexpr std::string_view kResiLocationCountryMap = "RESI_LOCATION_COUNTRY_MAP";
inline constexpr std::string_view kResiRegionLocationMap = "RESI_REGION_LOCATION_MAP";

inline constexpr std::string_view kDefaultProbabilitiesBase = "DEFAULT_PROBABILITIES_BASE";
inline constexpr std::string_view kDefaultProbabilitiesSme = "DEFAULT_PROBABILITIES_SME";
inline constexpr std::string_view kDelinquentPds = "DELINQUENT_PDS";

inline constexpr std::string_view kRatingRecoveryRates = "RATING_RECOVERY_RATES";
inline constexpr std::string_view kCorporateRecoveryRates = "CORPORATE_RECOVERY_RATES";
inline constexpr std::string_view kAbsRecoveryRates = "ABS_RECOVERY_RATES";
inline constexpr std::string_view kSmeUnsecuredRr = "SME_UNSECURED_RR";
inline constexpr std::string_view kSmeMvdsCmclPre2011 = "SME_MVDS_CMCL_PRE2011";
inline constexpr std::string_view kSmeMvdsCmclPost2010 = "SME_MVDS_CMCL_POST2010";

// This text and the next three carry the prefix CFM_INPUTS_ and the ending _CORP, which their
// identifiers leave out; search the data for the text, not for the constant's name.
inline constexpr std::string_view kRecoveryTiming = "CFM_INPUTS_RECOVERY_TIMING_CORP";
inline constexpr std::string_view kDefaultFrontTiming = "CFM_INPUTS_DEFAULT_FRONT_TIMING_CORP";
inline constexpr std::string_view kDefaultMidTiming = "CFM_INPUTS_DEFAULT_MID_TIMING_CORP";
inline constexpr std::string_view kDefaultBackTiming = "CFM_INPUTS_DEFAULT_BACK_TIMING_CORP";
inline constexpr std::string_view kConfidenceIntervals = "CORPORATE_CONFIDENCE_INTERVALS";
inline constexpr std::string_view kInterpolation = "CFM_INTERPOLATION_TABLE";
} // namespace table

} // namespace vkvr
