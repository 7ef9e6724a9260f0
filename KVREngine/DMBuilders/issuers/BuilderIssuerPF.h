#pragma once

#include "DMBuilders/issuers/CommonIssuerBuilder.h"

#include <optional>

namespace vkvr {

/// The issuer of a project, whose country follows from its local region; or a sovereign.
class BuilderIssuerPF final : public CommonIssuerBuilder {
public:
    static inline NameStringPairs localRegionsCountryMap;

    /// The sovereigns of the euro area default together, so all take the id of the first one built. Every
    /// portfolio creation starts without it.
    static inline std::optional<int> euroAreaSovereignId;

    explicit BuilderIssuerPF(const IssuerInput& input);

    /// The sovereign that stands behind the projects of a country, but is not itself in the deal.
    BuilderIssuerPF(const LookupResult<int>& id, const std::string& sovereignCountry);

    void PreConstructionValidation() override;

private:
    void makeOwnFactors() override;
    void becomeSovereign();

    LookupResult<std::string> localRegion_;
};

/// Empty, with errors filed, when the reference data lacks a factor for it.
Handle<Issuer> BuildSovereignIssuer(int issuerId, const std::string& country);

} // namespace vkvr
