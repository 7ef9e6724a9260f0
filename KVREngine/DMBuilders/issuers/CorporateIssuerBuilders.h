#pragma once

#include "DMBuilders/issuers/CommonIssuerBuilder.h"

namespace vkvr {

class CorporateIssuerBuilder final : public CommonIssuerBuilder {
public:
    explicit CorporateIssuerBuilder(const IssuerInput& input);
    void PreConstructionValidation() override;

private:
    void makeOwnFactors() override;

    LookupResult<std::string> industry_;
};

/// Country and industry may be given in the lender's codes. A known NACE code decides the industry.
class BuilderIssuerSME final : public CommonIssuerBuilder {
public:
    static inline NameStringPairs uiIndustryMap;
    static inline NameStringPairs uiCountryMap;

    explicit BuilderIssuerSME(const IssuerInput& input);
    void PreConstructionValidation() override;

private:
    void makeOwnFactors() override;

    LookupResult<std::string> industry_;
    LookupResult<std::string> naceCode_;
};

} // namespace vkvr
