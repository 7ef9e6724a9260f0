/*
 * Puts the assets and tranches together into a portfolio and then stresses the issuers on which
 * each family is concentrated. Its decisions hang on the shared ValidationManager, not on this
 * builder's own messages, so an error filed by an earlier builder also prevents the portfolio. The
 * stresses need the finished portfolio and are therefore applied in the last phase.
 */
#include "DMBuilders/PortfolioBuilder.h"

#include "DMBuilders/BuilderCompICSParameter.h"
#include "DMBuilders/ConcentrationRule.h"
#include "DMBuilders/IBuilderManager.h"
#include "DMBuilders/InnerCdoBuilder.h"
#include "DMBuilders/issuers/BuilderIssuerPF.h"
#include "utils/Numbers.h"

#include <set>

namespace vkvr {
namespace {

constexpr std::string_view kTrancheIdsContext = "ICDO_IDS";

struct FamilyStress {
    AssetFamily family;
    std::string_view parameterTag;
    FactorKind groupedBy;
};

constexpr FamilyStress kFamilyStresses[] = {
    {AssetFamily::Corporate, "CorpICSPara", FactorKind::Industry},
    {AssetFamily::StructuredFinance, "AbsICSPara", FactorKind::AbsSubsector},
    {AssetFamily::CorporateSme, "CorpSMEICSPara", FactorKind::Industry},
    {AssetFamily::ProjectFinance, "PFICSPara", FactorKind::CountryRegion},
};

FamilyStress StressOf(AssetFamily family)
{
    for (const FamilyStress& stress : kFamilyStresses)
        if (stress.family == family)
            return stress;
    // A family without a row is filed as an error, and the placeholder row still gives the callers
    // something to work with.
    FileGeneralError("Asset Type Not Found");
    return {family, "NA", FactorKind::None};
}

bool RunMayGoOn()
{
    return ValidationManager::instance().IsValid();
}

} // namespace

std::string_view PortfolioBuilder::GetIcsParameterTag(AssetFamily family)
{
    return StressOf(family).parameterTag;
}

FactorKind PortfolioBuilder::GetIcsUpliftFactorName(AssetFamily family)
{
    return StressOf(family).groupedBy;
}

void PortfolioBuilder::PreConstructionValidation()
{
    if (assets_.empty())
        FileGeneralError("No assets in portfolio", "ASSET_NAMES");
    if (innerCdos_.empty())
        FileGeneralWarning("No inner CDOs in portfolio", kTrancheIdsContext);

    std::set<int> seen;
    for (const auto& tranche : innerCdos_) {
        // The first tranche with an id passes and each repeat is filed: ids 1, 2, 1, 1 give two
        // errors.
        if (seen.insert(tranche->getId()).second)
            continue;
        VKVR_LOG(LM_ERROR, "%M %I(%t) Rejected %s:\n", DescribeTranche(*tranche).c_str());
        ValidationManager::instance().AddMessage(MessageCategory::Asset, LM_ERROR, kTrancheIdsContext,
                                                 "Non unique inner CDO ID", IntToString(tranche->getId()));
    }
}

void PortfolioBuilder::MakeProduct()
{
    if (RunMayGoOn())
        product = MakeHandle<Portfolio>(assets_, innerCdos_, BuildSovereignIssuer);
}

void PortfolioBuilder::PostConstructionValidation()
{
    // Checked once before the loop, so an error in one family does not keep the next from being
    // examined and reported too.
    if (RunMayGoOn())
        for (const FamilyStress& stress : kFamilyStresses)
            SelectIcsIssuers(stress.family);

    // Asks again because the selection itself may have filed errors; a portfolio stressed only in
    // part must not get out.
    if (!RunMayGoOn()) {
        VKVR_LOG(LM_DEBUG, "%M %I(%t) Resetting portfolio ptr to null.. \n");
        product.reset();
    }
}

bool PortfolioBuilder::SelectIcsIssuers(AssetFamily family)
{
    Assets familyAssets = product->nonZeroAssets();
    std::erase_if(familyAssets,
                  [family](const auto& asset) { return asset->getAssetTypeInterface() != family; });
    if (familyAssets.empty())
        return false;

    // Being local, the manager logs its phase times once for each family that has assets.
    IBuilderManager<Handle<CompICSParameter>> manager;
    BuilderCompICSParameter builder(GetChildElement(paraIcs_, GetIcsParameterTag(family)));
    const Handle<CompICSParameter> parameters = manager.BuildProduct(builder);

    // Comparing the state before and after ties a new error to this family's parameters. If an
    // error was already on file, the hint below is left out.
    const bool soundBefore = RunMayGoOn();
    for (const auto& issuer : IssuersToStress(familyAssets, *parameters, GetIcsUpliftFactorName(family)))
        issuer->addOcuFactor(parameters->getCorrelStress());
    if (soundBefore && !RunMayGoOn())
        VKVR_LOG(LM_ERROR, "%M %I(%t) 'ParaICS' needs one '%s' whose 'SelectBasis' is el, notional or lgd\n",
                 std::string(GetIcsParameterTag(family)).c_str());

    // Goes by issuer and over the portfolio's current assets, not the filtered list, so an asset
    // that was not itself marked still gets the parameters when its issuer is stressed.
    for (const auto& asset : product->currentAssets())
        if (asset->getAssetTypeInterface() == family && asset->getIssuer()->hasOcuFactor())
            asset->getCompICS()->setParameters(*parameters);
    return true;
}

} // namespace vkvr
