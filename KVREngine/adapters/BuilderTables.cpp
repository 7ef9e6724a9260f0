/*
 * Fills the static table members of the factor, credit and mapping classes from StaticDataManager,
 * one assignment per class and table. The copies last as long as the process, so each run has to
 * fetch them again after the deal's own tables are in the store and before the first builder reads
 * them. A table that several classes use is fetched once for each of them. At the end, the two
 * default-probability matrices are checked for size.
 */
#include "adapters/BuilderTables.h"

#include "DMBuilders/assets/BuilderAssetBasePF.h"
#include "DMBuilders/assets/BuilderAssetBaseSME.h"
#include "DMBuilders/issuers/BuilderIssuerPF.h"
#include "DMBuilders/issuers/CorporateIssuerBuilders.h"
#include "SimCorrelation/factors/AbsFactors.h"
#include "SimCorrelation/factors/CorporateFactors.h"
#include "SimCorrelation/factors/GeographicFactors.h"
#include "components/recovery/RecoverySME.h"
#include "components/recovery/TableRecoveries.h"
#include "datamodel/Portfolio.h"
#include "platform/Log.h"
#include "staticanalysis/resi/ResiRecoveryAnalysis.h"
#include "staticdata/StaticDataManager.h"

namespace vkvr {
namespace {

// T is deduced from the member passed in, so the member's declared type decides what type the
// store is asked for. The assignment replaces whatever the previous run left there.
template <class T>
void Fetch(std::string_view name, T& copy)
{
    copy = StaticDataManager::instance().GetStaticData<T>(name);
}

// Two tables go to two classes each: the country-region map to EmergingMarketFactor and
// RegionFactor, the ABS sector-subsector map to the local and the global sector factor. A class
// that starts to read a table needs its own line here, or its member stays as it was.
void FetchFactorTables()
{
    Fetch(table::kCorpLocalIndustryUplift, LocalIndustryFactor::corpLocalIndustryUplift);
    Fetch(table::kCorpIndustryUplift, IndustryFactor::corpIndustryUplift);
    Fetch(table::kCorpIndustrySectorMap, IndustrySectorFactor::corpIndustrySectorMap);
    Fetch(table::kCorpSectorUplift, IndustrySectorFactor::corpSectorUplift);
    Fetch(table::kCountryUplift, CountryFactor::countryUplift);
    Fetch(table::kLocalRegionUplift, CountryRegionFactor::localRegionUplift);
    Fetch(table::kCountryRegionMap, EmergingMarketFactor::countryRegionMap);
    Fetch(table::kEmergingMarketRegionMap, EmergingMarketFactor::emergingMarketRegionMap);
    Fetch(table::kEmergingMarketBase, EmergingMarketFactor::emergingMarketBase);
    Fetch(table::kGlobalBase, GlobalBaseFactor::globalBase);
    Fetch(table::kCountryRegionMap, RegionFactor::countryRegionMap);
    Fetch(table::kRegionUplift, RegionFactor::regionUplift);
    Fetch(table::kAbsSectorSubsectorMap, LocalAbsSectorFactor::absSectorSubsectorMap);
    Fetch(table::kAbsCountrySectorUplift, LocalAbsSectorFactor::absCountrySectorUplift);
    Fetch(table::kAbsCountrySubsectorUplift, LocalAbsSubsectorFactor::absCountrySubsectorUplift);
    Fetch(table::kAbsCountrySubsectorVintageUplift,
          LocalAbsSubsectorVintageFactor::absCountrySubsectorVintageUplift);
    Fetch(table::kAbsSubsectorUplift, GlobalAbsSubsectorFactor::absSubsectorUplift);
    Fetch(table::kAbsSectorSubsectorMap, GlobalAbsSectorFactor::absSectorSubsectorMap);
    Fetch(table::kAbsSectorUplift, GlobalAbsSectorFactor::absSectorUplift);
}

/// The curves are not extrapolated, so a matrix that ends early understates the risk.
void WarnIfIncomplete(std::string_view name, const Double2DArray& matrix)
{
    // An empty matrix is passed over, because the missing table has already had its warning; the
    // test also has to come first, as front() needs a row. The comparisons use <= because the
    // limits are themselves indices: with 360 as the last month, 360 rows end at month 359 and
    // warn, while 361 rows pass. Only the first row's width is looked at.
    if (!matrix.empty() &&
        (std::ssize(matrix) <= kMaxTermMonths || std::ssize(matrix.front()) <= rating::kDefault))
        VKVR_LOG(LM_WARNING, "%M %I(%t) Table %s has %d rows of %d values, not 361 months of 22 ratings\n",
                 std::string(name).c_str(), static_cast<int>(matrix.size()),
                 static_cast<int>(matrix.front().size()));
}

// The base default probabilities are held three times, by CompDefaultProbability, Portfolio and
// AssetBase. All three lines must name the same table, or the parts of one run would work with
// different curves.
void FetchCreditTables()
{
    Fetch(table::kDefaultProbabilitiesBase, CompDefaultProbability::defaultProbabilitiesBase);
    Fetch(table::kDefaultProbabilitiesBase, Portfolio::defaultProbabilitiesBase);
    Fetch(table::kDefaultProbabilitiesBase, AssetBase::defaultProbabilitiesBase);
    Fetch(table::kDefaultProbabilitiesSme, CompDefaultProbabilitySME::defaultProbabilitiesSme);
    Fetch(table::kDelinquentPds, CompDefaultProbability::delinquentPds);
    Fetch(table::kAbsRecoveryRates, RecoveryABS::absRecoveryRates);
    Fetch(table::kSmeUnsecuredRr, RecoverySME::smeUnsecuredRr);
    Fetch(table::kRatingRecoveryRates, Recovery::ratingRecoveryRates);
    Fetch(table::kCorporateRecoveryRates, Recovery::corporateRecoveryRates);
    Fetch(table::kSmeMvdsCmclPost2010, CompCollateral::smeMvdsCmclPost2010);
    Fetch(table::kSmeMvdsCmclPre2011, CompCollateral::smeMvdsCmclPre2011);
}

// The country map for local regions and the two UI maps for countries and collateral types each
// serve two classes, so a change to one of these tables reaches both readers.
void FetchMappingTables()
{
    Fetch(table::kLocalRegionsCountryMap, BuilderIssuerPF::localRegionsCountryMap);
    Fetch(table::kLocalRegionsCountryMap, BuilderAssetBasePF::localRegionsCountryMap);
    Fetch(table::kUiCountryMap, BuilderAssetBaseSME::uiCountryMap);
    Fetch(table::kUiPayFrequencyMap, BuilderAssetBaseSME::uiPayFrequencyMap);
    Fetch(table::kUiAmoMethodMap, BuilderAssetBaseSME::uiAmoMethodMap);
    Fetch(table::kUiBankIrMap, BuilderAssetBaseSME::uiBankIrMap);
    Fetch(table::kUiLoanInterestBasisMap, BuilderAssetBaseSME::uiLoanInterestBasisMap);
    Fetch(table::kUiIndustryMap, BuilderIssuerSME::uiIndustryMap);
    Fetch(table::kUiCountryMap, BuilderIssuerSME::uiCountryMap);
    Fetch(table::kUiCltTypeMap, CompCollateral::uiCltTypeMap);
    Fetch(table::kResiLocationCountryMap, ResiRecoveryAnalysis::resiLocationCountryMap);
    Fetch(table::kResiRegionLocationMap, ResiRecoveryAnalysis::resiRegionLocationMap);
    Fetch(table::kUiCltTypeMap, ResiRecoveryAnalysis::uiCltTypeMap);
    Fetch(table::kUiCltLocationMap, ResiRecoveryAnalysis::uiCltLocationMap);
}

} // namespace

void FetchBuilderStaticTables()
{
    // The three groups do not depend on each other, but the size checks below read the copies that
    // FetchCreditTables fills and so must follow it.
    FetchFactorTables();
    FetchCreditTables();
    FetchMappingTables();
    // One of the three copies of the base matrix is enough to check, since all come from the same
    // table.
    WarnIfIncomplete(table::kDefaultProbabilitiesBase, CompDefaultProbability::defaultProbabilitiesBase);
    WarnIfIncomplete(table::kDefaultProbabilitiesSme, CompDefaultProbabilitySME::defaultProbabilitiesSme);
    // This member is static too and would outlive the run; without the reset, the next deal would
    // start with the sovereign id of the previous one.
    BuilderIssuerPF::euroAreaSovereignId.reset();
}

} // namespace vkvr
