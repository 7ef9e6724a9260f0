#include "datamodel/Portfolio.h"

#include "platform/Log.h"
#include "utils/InputError.h"

#include <set>

namespace vkvr {
namespace {

/// Fills each gap with the last asset of the family. The order that results shows in the output, so it is
/// spelt out here and not left to std::partition.
void KeepFamily(Assets& assets, AssetFamily family)
{
    for (std::size_t front = 0; front < assets.size();) {
        if (assets[front]->getAssetTypeInterface() == family) {
            ++front;
        } else {
            assets[front] = assets.back();
            assets.pop_back();
        }
    }
}

std::optional<int> EuroAreaIdAmong(const Issuers& issuers)
{
    for (const auto& issuer : issuers)
        if (issuer->getIssuerType() == AssetKind::EuroAreaSovereign)
            return issuer->getId();
    return std::nullopt;
}

/// The sovereign companions of one simulation portfolio, one per country in the order they are asked for.
class Companions {
public:
    Companions(const Issuers& issuers, std::optional<int> euroAreaId,
               const SovereignIssuerFactory& makeIssuer)
        : lastIssuerId_(issuers.empty() ? 0 : std::max(issuers.back()->getId(), 0)), euroAreaId_(euroAreaId),
          makeIssuer_(makeIssuer)
    {}

    bool lacks(const AssetBase& asset) const { return !countries_.contains(asset.getIssuer()->getCountry()); }

    /// The asset is a loan to the sovereign itself, whose issuer serves the companion too.
    void addForSovereign(const AssetBase& asset)
    {
        drawIssuerId();
        add(asset, asset.getIssuer());
    }

    void addForProject(const AssetBase& asset)
    {
        const std::string& country = asset.getIssuer()->getCountry();
        const Handle<Issuer> sovereign = makeIssuer_(drawIssuerId(), country);
        if (sovereign.null())
            throw InputError("the sovereign '" + country + "' of asset '" + asset.getId() +
                             "' cannot be built");
        add(asset, sovereign);
    }

    const InternalAssets& assets() const { return assets_; }

private:
    /// The euro area keeps its id even when the sovereign that had it has been removed as defaulted. Another
    /// country with that id would default together with it.
    int drawIssuerId()
    {
        if (++lastIssuerId_ == euroAreaId_)
            ++lastIssuerId_;
        return lastIssuerId_;
    }

    void add(const AssetBase& asset, const Handle<Issuer>& sovereign)
    {
        countries_.insert(asset.getIssuer()->getCountry());
        assets_.push_back(asset.createInternalAssetPF(sovereign));
    }

    int lastIssuerId_;
    std::optional<int> euroAreaId_;
    const SovereignIssuerFactory& makeIssuer_;
    std::set<std::string> countries_;
    InternalAssets assets_;
};

} // namespace

Portfolio::Portfolio(const Assets& assets, const InnerCdos& innerCdos,
                     SovereignIssuerFactory makeSovereignIssuer)
    : all_{assets, IssuersOf(assets), innerCdos}, current_(all_), euroAreaId_(EuroAreaIdAmong(all_.issuers)),
      makeSovereignIssuer_(std::move(makeSovereignIssuer))
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Created Portfolio: %s\n", toString().c_str());
}

Portfolio::~Portfolio()
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Destroying Portfolio\n");
}

void Portfolio::selectSubset(AssetFamily family)
{
    if (family != AssetFamily::Corporate)
        current_.innerCdos.clear();
    KeepFamily(current_.assets, family);
    current_.issuers = IssuersOf(current_.assets);
}

Assets Portfolio::nonZeroAssets() const
{
    Assets assets = current_.assets;
    std::erase_if(assets, [](const auto& asset) { return asset->getNotional() == 0.0; });
    return assets;
}

void Portfolio::removeDefaultedAssets()
{
    for (const auto& asset : current_.assets) {
        if (asset->isDefaulted()) {
            asset->bookDefaultedLoss();
            markDefaultsRemoved();
        }
    }
    std::erase_if(current_.assets, [](const auto& asset) { return asset->isDefaulted(); });
    current_.issuers = IssuersOf(current_.assets);
    all_.assets = current_.assets;
    all_.issuers = current_.issuers;
}

/// The first thread's call makes them. The shared terms come after all the curves, so that they lie side by
/// side in trial memory, in the order of the assets.
void Portfolio::shareWhatTrialsRead()
{
    for (const auto& asset : current_.assets)
        asset->simulationCurves(curvePool_);
    for (const auto& asset : current_.assets)
        asset->sharedDefaultTerms(curvePool_);
}

Handle<PortfolioInternal> Portfolio::createPortfolioInternal()
{
    InnerCdos tranches;
    for (const auto& tranche : current_.innerCdos)
        tranches.push_back(MakeHandle<InnerCdo>(*tranche));

    InternalAssets assets;
    assets.reserve(current_.assets.size());
    shareWhatTrialsRead();
    Companions companions(current_.issuers, euroAreaId_, makeSovereignIssuer_);
    for (const auto& asset : current_.assets) {
        const AssetBase copy(*asset, tranches);
        assets.push_back(copy.createInternalAsset(asset->simulationCurves(curvePool_),
                                                  asset->sharedDefaultTerms(curvePool_)));
        assets.back()->trimToTerm();
        if (copy.getIssuer()->isSovereign() && companions.lacks(copy))
            companions.addForSovereign(copy);
    }
    for (const auto& asset : current_.assets)
        if (asset->getAssetTypeInterface() == AssetFamily::ProjectFinance && companions.lacks(*asset))
            companions.addForProject(AssetBase(*asset, tranches));

    assets.insert(assets.end(), companions.assets().begin(), companions.assets().end());
    return MakeHandle<PortfolioInternal>(std::move(assets), std::move(tranches), weightedAverageLife());
}

} // namespace vkvr
