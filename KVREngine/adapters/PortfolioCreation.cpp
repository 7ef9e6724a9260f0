/*
 * Turns the elements of a deal into a portfolio, in a fixed order: reference tables, home values,
 * tranches, assets and then the portfolio itself. The tables come first because the classes used
 * later read their own copies of them, and the tranches precede the assets because each asset is
 * built against them. An element that yields a null handle is left out of its list and does not
 * stop the others.
 */
#include "adapters/PortfolioCreation.h"

#include "DMBuilders/AssetFactory.h"
#include "DMBuilders/InnerCdoBuilder.h"
#include "DMBuilders/PortfolioBuilder.h"
#include "adapters/BuilderTables.h"
#include "platform/Files.h"
#include "staticanalysis/resi/ResiRecoveryAnalysis.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

/// Nothing when the deal names no engine, or one that is not there.
NameMapStrDouble ValueHomes(const LookupResult<std::string>& engineFolder, const Elements& assets)
{
    if (!engineFolder.found())
        return {};
    // The same stripped path serves the check and the analysis, so a folder given with or without
    // its final backslash is treated alike.
    const std::string path = StripTrailingBackslash(engineFolder.value);
    if (PathExists(NativePath(path)))
        return ResiRecoveryAnalysis(path, assets).results;
    VKVR_LOG(LM_WARNING, "%M %I(%t) Ignored 'PathDwellcore': '%s' does not exist, so no home is valued\n",
             engineFolder.value.c_str());
    return {};
}

InnerCdos BuildTranches(const Elements& elements, IBuilderManager<Handle<InnerCdo>>& manager)
{
    InnerCdos tranches;
    for (int position = 0; const DOMElement* element : elements) {
        // The position counts elements, not results: if the second of three is skipped, the third
        // still gets position 2.
        InnerCdoBuilder builder(element, position++);
        const Handle<InnerCdo> tranche = manager.BuildProduct(builder);
        if (tranche.null())
            continue;
        if (tranche->getTrancheSize() != 0.0)
            tranches.push_back(tranche);
        else
            VKVR_LOG(LM_WARNING, "%M %I(%t) Skipped %s: its width is 0\n", DescribeTranche(*tranche).c_str());
    }
    return tranches;
}

Assets BuildAssets(const Elements& elements, const InnerCdos& tranches, AssetFactory& factory)
{
    Assets assets;
    assets.reserve(elements.size());
    // As with the tranches, the position moves on even when an asset is not built, so it keeps
    // matching the document.
    for (int position = 0; const DOMElement* element : elements)
        if (const Handle<AssetBase> asset = factory.build(element, position++, tranches); !asset.null())
            assets.push_back(asset);
    return assets;
}

} // namespace

Handle<Portfolio> CreatePortfolioFromXml(const PortfolioElements& elements)
{
    const Stopwatch sinceStart;
    FetchBuilderStaticTables();

    double residentialSeconds = 0.0;
    // Outlives the run, so it is assigned even when no home is valued; the empty result then
    // replaces the values of the previous deal.
    ResiRecoveryResults =
        Timed(residentialSeconds, [&] { return ValueHomes(elements.engineFolder, elements.assets); });

    // The managers log when they end, and so in the reverse of this order.
    AssetFactory factory;
    IBuilderManager<Handle<InnerCdo>> trancheManager;
    IBuilderManager<Handle<Portfolio>> portfolioManager;

    InnerCdos tranches = BuildTranches(elements.innerCdos, trancheManager);
    Assets assets = BuildAssets(elements.assets, tranches, factory);
    LogDuration("%M %I TIMECHECK RMBS Analysis : %f\n", residentialSeconds);
    factory.logDurations();
    // The stopwatch started before the tables were fetched, so this time includes the RMBS
    // analysis logged above.
    LogDuration("%M %I TIMECHECK Creating Portfolio : %f\n", sinceStart.seconds());

    const TimedPhase phase("%M %I TIMECHECK Computing the PCL : %f\n");
    // Both lists are moved from here and must not be read afterwards.
    PortfolioBuilder builder(elements.paraIcs, std::move(assets), std::move(tranches));
    return portfolioManager.BuildProduct(builder);
}

} // namespace vkvr
