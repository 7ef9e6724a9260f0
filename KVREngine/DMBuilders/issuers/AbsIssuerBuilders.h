#pragma once

#include "DMBuilders/issuers/CommonIssuerBuilder.h"

namespace vkvr {

/// The issuer of an asset-backed tranche or a REIT.
class ABS_IssuerBuilder : public CommonIssuerBuilder {
public:
    explicit ABS_IssuerBuilder(const IssuerInput& input);
    void PreConstructionValidation() final;

protected:
    ABS_IssuerBuilder(const IssuerInput& input, AssetKind kind, LookupResult<std::string> subsector);

private:
    void makeOwnFactors() final;

    LookupResult<std::string> subsector_;
    LookupResult<int> originationYear_;
    std::string staticPool_;
};

/// A commercial real-estate loan correlates as commercial mortgage-backed securities do.
class CREL_IssuerBuilder final : public ABS_IssuerBuilder {
public:
    explicit CREL_IssuerBuilder(const IssuerInput& input)
        : ABS_IssuerBuilder(input, AssetKind::Crel, {"cmbs"})
    {}
};

} // namespace vkvr
