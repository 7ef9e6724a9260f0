/*
 * Keeps an issuer's factors and answers questions from them. The constructor and addOcuFactor both
 * go through addFactor, which holds factors_ to one factor per kind in FactorPtrLess order;
 * findFactor scans that list, and the name lookup rests on it. SortDistinct goes by id alone,
 * whereas operator== also compares name and description, so issuers that are unequal may still be
 * merged there.
 */
#include "datamodel/Issuer.h"

#include "SimCorrelation/FactorRegistry.h"
#include "SimCorrelation/factors/CorporateFactors.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

#include <algorithm>

namespace vkvr {

Issuer::Issuer(IssuerIdentity identity, const Factors& factors) : identity_(std::move(identity))
{
    factors_.reserve(factors.size());
    for (const auto& factor : factors)
        addFactor(factor);
}

bool Issuer::isSovereign() const
{
    return getIssuerType() == AssetKind::Sovereign || getIssuerType() == AssetKind::EuroAreaSovereign;
}

void Issuer::addFactor(const Handle<IFactor>& factor)
{
    // The handle that the registry gives back, not the argument, is what gets tested and stored.
    const Handle<IFactor>& kept = RegisterFactor(factor);
    // Inserting at the upper bound keeps the list sorted; a factor that ties with one already
    // there goes behind it.
    if (findFactor(kept->getKind()) == nullptr)
        factors_.insert(std::upper_bound(factors_.begin(), factors_.end(), kept, FactorPtrLess()), kept);
}

void Issuer::addOcuFactor(double uplift)
{
    addFactor(MakeHandle<ObligorConcentrationStressFactor, IFactor>(uplift));
}

const IFactor* Issuer::findFactor(FactorKind kind) const
{
    for (const auto& factor : factors_)
        if (factor->getKind() == kind)
            return factor.get();
    return nullptr;
}

const std::string& Issuer::getFactorName(FactorKind kind) const
{
    // The method returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    const IFactor* factor = findFactor(kind);
    return factor != nullptr ? factor->getDisplayName() : none;
}

std::string Issuer::toString(std::string_view text) const
{
    if (!text.empty())
        return std::string(text);
    std::string description =
        Concat({"Creating issuer: ", "Name [ ", getName(), " ] Id [ ", IntToString(getId()),
                " ] Description [ ", identity_.description, " ].  ", "\n Correlation: \n"});
    for (const auto& factor : factors_)
        description += factor->describe() + "\n";
    return description + ".";
}

bool Issuer::operator==(const Issuer& other) const
{
    return getId() == other.getId() && getName() == other.getName() &&
           identity_.description == other.identity_.description;
}

void SortDistinct(Issuers& issuers)
{
    if (!std::is_sorted(issuers.begin(), issuers.end(), IssuerPtrLess()))
        std::stable_sort(issuers.begin(), issuers.end(), IssuerPtrLess());
    const auto sameId = [](const auto& left, const auto& right) { return left->getId() == right->getId(); };
    // std::unique drops neighbours only, hence the sort above; its stability decides which issuer
    // stays. Ids 3, 1, 3 become 1, 3, 3 and then 1, 3, with the 3 that came first.
    issuers.erase(std::unique(issuers.begin(), issuers.end(), sameId), issuers.end());
}

} // namespace vkvr
