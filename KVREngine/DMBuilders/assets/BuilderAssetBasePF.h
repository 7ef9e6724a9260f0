#pragma once

#include "DMBuilders/assets/BuilderAssetBase.h"

namespace vkvr {

/// A project lies in a local region, which decides its country, and carries the rating of that sovereign.
class BuilderAssetBasePF final : public BuilderAssetBase {
public:
    static inline NameStringPairs localRegionsCountryMap;

    explicit BuilderAssetBasePF(const AssetInput& input);

    void PreConstructionValidation() override;
    void ValidateComponents() override;

private:
    void makeOwnComponents() override;

    LookupResult<std::string> localRegion_;
    LookupResult<std::string> sovereignRating_;
};

} // namespace vkvr
