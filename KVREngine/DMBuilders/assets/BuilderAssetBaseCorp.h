#pragma once

#include "DMBuilders/assets/BuilderAssetBase.h"

namespace vkvr {

class BuilderAssetBaseCorp final : public BuilderAssetBase {
public:
    /// The asset may take part in the pools of these tranches.
    BuilderAssetBaseCorp(const AssetInput& input, InnerCdos tranches);

    void PreConstructionValidation() override;

private:
    void makeOwnComponents() override;
    void joinTranches();

    InnerCdos tranches_;
};

} // namespace vkvr
