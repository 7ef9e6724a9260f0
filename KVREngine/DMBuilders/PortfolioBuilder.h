#pragma once

#include "DMBuilders/IBuilder.h"
#include "datamodel/Portfolio.h"
#include "xml/Dom.h"

namespace vkvr {

/// Assembles the portfolio and applies the issuer-concentration stresses. It makes none when any builder
/// before it has filed an error.
class PortfolioBuilder final : public Builder<Portfolio> {
public:
    /// `paraIcs` is the deal's "ParaICS" element, or null.
    PortfolioBuilder(const DOMElement* paraIcs, Assets assets, InnerCdos innerCdos)
        : paraIcs_(paraIcs), assets_(std::move(assets)), innerCdos_(std::move(innerCdos))
    {}

    void PreConstructionValidation() override;
    void MakeProduct() override;
    void PostConstructionValidation() override;

    /// The child of "ParaICS" that holds the family's parameters.
    static std::string_view GetIcsParameterTag(AssetFamily family);

    /// The factor by which the family's issuers are grouped to break ties.
    static FactorKind GetIcsUpliftFactorName(AssetFamily family);

private:
    /// False when the family has no asset with a notional.
    bool SelectIcsIssuers(AssetFamily family);

    const DOMElement* paraIcs_;
    Assets assets_;
    InnerCdos innerCdos_;
};

} // namespace vkvr
