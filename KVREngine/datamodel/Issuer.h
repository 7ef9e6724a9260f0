#pragma once

#include "SimCorrelation/factors/IFactor.h"
#include "utils/AssetKinds.h"
#include "utils/ObjectCounter.h"

namespace vkvr {

struct IssuerIdentity {
    /// A running number. Issuers with the same id default together: all euro-area sovereigns have one.
    int id = 0;
    std::string name{};
    /// The asset kind, or one of the two sovereign kinds.
    AssetKind issuerType = AssetKind::Corporate;
    AssetKind assetKind = AssetKind::Corporate;
    std::string description{};
};

/// The obligor behind one or more assets, with the factors on which its creditworthiness depends.
class Issuer final : public utils::ObjectCounter<Issuer> {
public:
    Issuer(IssuerIdentity identity, const Factors& factors);

    /// Factors never change, so the copy shares them.
    Handle<Issuer> clone() const { return MakeHandle<Issuer>(*this); }

    int getId() const { return identity_.id; }
    const std::string& getName() const { return identity_.name; }
    AssetKind getIssuerType() const { return identity_.issuerType; }
    bool isSovereign() const;

    /// Enters the factor in the registry. The issuer keeps it unless it has one of that kind already.
    void addFactor(const Handle<IFactor>& factor);
    void addOcuFactor(double uplift);

    const Factors& getFactors() const { return factors_; }

    /// Null when the issuer has no factor of that kind.
    const IFactor* findFactor(FactorKind kind) const;

    /// The display name; empty when the issuer has no factor of that kind.
    const std::string& getFactorName(FactorKind kind) const;
    const std::string& getCountry() const { return getFactorName(FactorKind::Country); }
    bool hasOcuFactor() const { return findFactor(FactorKind::ObligorConcentration) != nullptr; }

    /// The given text, or a description of the issuer when that is empty.
    std::string toString(std::string_view text = {}) const;

    bool operator<(const Issuer& other) const { return getId() < other.getId(); }
    bool operator==(const Issuer& other) const;

private:
    IssuerIdentity identity_;
    Factors factors_;
};

struct IssuerPtrLess {
    bool operator()(const Handle<Issuer>& left, const Handle<Issuer>& right) const { return *left < *right; }
};

using Issuers = std::vector<Handle<Issuer>>;

/// Orders by id and keeps the first issuer of each.
void SortDistinct(Issuers& issuers);

/// The distinct issuers of a list of assets, by id.
template <class AssetHandles>
Issuers IssuersOf(const AssetHandles& assets)
{
    Issuers issuers;
    issuers.reserve(assets.size());
    for (const auto& asset : assets)
        issuers.push_back(asset->getIssuer());
    SortDistinct(issuers);
    return issuers;
}

} // namespace vkvr
