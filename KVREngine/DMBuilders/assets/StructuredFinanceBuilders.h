#pragma once

#include "DMBuilders/assets/BuilderAssetBase.h"

namespace vkvr {

/// In structured finance a negative watch costs three notches, and a rating below "ccc-" is a default.
class StructuredFinanceBuilder : public BuilderAssetBase {
public:
    void PreConstructionValidation() override;
    void ValidateComponents() final;

protected:
    StructuredFinanceBuilder(const AssetInput& input, AssetKind kind);
};

class BuilderAssetBaseABS : public StructuredFinanceBuilder {
public:
    explicit BuilderAssetBaseABS(const AssetInput& input) : BuilderAssetBaseABS(input, AssetKind::Abs) {}
    void PreConstructionValidation() final;

protected:
    BuilderAssetBaseABS(const AssetInput& input, AssetKind kind);

private:
    void makeOwnComponents() final;

    LookupResult<double> trancheSize_;
};

class BuilderAssetBaseCREL final : public BuilderAssetBaseABS {
public:
    explicit BuilderAssetBaseCREL(const AssetInput& input) : BuilderAssetBaseABS(input, AssetKind::Crel) {}
};

/// A real-estate investment trust is no tranche: it recovers as a company does.
class BuilderAssetBaseREIT final : public StructuredFinanceBuilder {
public:
    explicit BuilderAssetBaseREIT(const AssetInput& input) : StructuredFinanceBuilder(input, AssetKind::Reit)
    {}

private:
    void makeOwnComponents() override;
};

} // namespace vkvr
