/*
 * Keeps one process-wide set of factors and turns the issuers' factors into a loading matrix whose
 * columns follow the order of that set. Column numbers are worked out per matrix, because a later
 * registration can shift them.
 */
#include "SimCorrelation/FactorRegistry.h"

#include "utils/LookupResult.h"

#include <optional>
#include <unordered_map>

namespace vkvr {
namespace {

FactorSet& Registry()
{
    static FactorSet registry;
    return registry;
}

/// Finds a factor's position in the registry; by address where the issuer holds the registered object.
class Columns {
public:
    Columns()
    {
        // The map's size before each insertion is the next column, so the factors get 0, 1, 2 and
        // so on in set order.
        for (const auto& factor : Registry())
            byAddress_.emplace(factor.get(), byAddress_.size());
    }

    std::optional<std::size_t> of(const Handle<IFactor>& factor) const
    {
        if (const std::size_t* column = FindEntry(byAddress_, factor.get()))
            return *column;
        // An issuer may hold an object of its own that is equal to a registered one; it gets the
        // registered one's column.
        const auto equal = Registry().find(factor);
        return equal != Registry().end() ? std::optional(byAddress_.at(equal->get())) : std::nullopt;
    }

private:
    std::unordered_map<const IFactor*, std::size_t> byAddress_;
};

} // namespace

const FactorSet& RegisteredFactors()
{
    return Registry();
}

const Handle<IFactor>& RegisterFactor(const Handle<IFactor>& factor)
{
    const Handle<IFactor>& registered = *Registry().insert(factor).first;
    // Factors that compare equal can still differ in loading. The issuer then keeps its own
    // object, and BuildLoadingMatrix reads its loading from there. The reference returned is to
    // the set's element or to the caller's handle, and lasts no longer than that.
    const bool alike = registered->getLoading() == factor->getLoading() &&
                       registered->getDisplayName() == factor->getDisplayName();
    return alike ? registered : factor;
}

void ClearFactorRegistry()
{
    Registry().clear();
}

SparseMatrix BuildLoadingMatrix(std::span<const Factors* const> factorsByIssuer)
{
    const Columns columns;
    SparseMatrix loadings(factorsByIssuer.size(), Registry().size());
    for (std::size_t row = 0; row < factorsByIssuer.size(); ++row)
        for (const auto& factor : *factorsByIssuer[row])
            if (const auto column = columns.of(factor))
                loadings.pushBack(row, *column, factor->getLoading());
    return loadings;
}

} // namespace vkvr
