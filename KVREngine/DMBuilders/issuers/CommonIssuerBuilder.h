#pragma once

#include "DMBuilders/IBuilder.h"
#include "datamodel/Issuer.h"
#include "xml/ElementIndex.h"

#include <map>

namespace vkvr {

struct IssuerInput {
    /// The running number that the issuer gets as its id.
    LookupResult<int> id;
    /// The "Issuer" element; without one every key is missing.
    ElementIndex element;
    /// How the log names the issuer.
    std::string subject;
};

/// What all issuers have: a name, a country, and the four factors that follow from where they are.
class CommonIssuerBuilder : public Builder<Issuer> {
public:
    void PreConstructionValidation() override;
    void MakeComponents() final;

    /// Files all messages.
    void ValidateComponents() final;
    void MakeProduct() final;

protected:
    CommonIssuerBuilder(const IssuerInput& input, AssetKind kind);

    /// The factors of this kind of issuer, beyond the common four.
    virtual void makeOwnFactors() = 0;

    /// The slot is given apart because a factor whose look-up fails does not know its kind.
    template <class F, class... Arguments>
    void make(FactorKind slot, const Arguments&... arguments)
    {
        factors_.emplace(slot, MakeHandle<F, IFactor>(arguments...));
    }

    /// Sector, industry and local industry, with the uplifts of the family of `kind`.
    void makeIndustryFactors(AssetKind kind, std::string_view industry);

    const std::string& subject() const { return subject_; }

    IssuerIdentity identity;
    LookupResult<std::string> country;

private:
    bool hasId_;
    std::string subject_;
    std::map<FactorKind, Handle<IFactor>> factors_;
};

} // namespace vkvr
