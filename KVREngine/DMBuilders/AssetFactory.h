#pragma once

#include "DMBuilders/IBuilderManager.h"
#include "DMBuilders/assets/BuilderAssetBase.h"

#include <unordered_map>

namespace vkvr {

struct BuilderPair;

/// Takes each "Asst" element of a deal through the issuer builder and the asset builder of its type. Assets
/// of one family with the same "IID" share their issuer.
class AssetFactory {
public:
    /// Empty when the asset is rejected or of an unknown type. An exception names the asset.
    Handle<AssetBase> build(const ElementIndex& element, int position, const InnerCdos& tranches);

    void logDurations() const;

private:
    Handle<Issuer> issuerOf(const ElementIndex& element, int position, const BuilderPair& builders);
    Handle<AssetBase> assetOf(const AssetInput& input, const InnerCdos& tranches,
                              const BuilderPair& builders);

    /// A rejected issuer stays here, empty, so that it is reported once.
    std::map<AssetFamily, std::unordered_map<std::string, Handle<Issuer>>> issuers_;
    int issuerCount_ = 0;

    IBuilderManager<Handle<AssetBase>> assetManager_;
    IBuilderManager<Handle<Issuer>> issuerManager_;

    struct Seconds {
        double assetBuilders = 0.0;
        double assets = 0.0;
        double issuerBuilders = 0.0;
        double issuers = 0.0;
        ComponentTimers components;
    } seconds_;
};

} // namespace vkvr
