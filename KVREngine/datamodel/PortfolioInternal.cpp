/*
 * Takes over assets and tranches, derives their total notional and the distinct issuers by id, and
 * finds an issuer's position in that list. The lookup depends on the id order that IssuersOf
 * leaves.
 */
#include "datamodel/PortfolioInternal.h"

#include "utils/Numbers.h"

#include <stdexcept>

namespace vkvr {

PortfolioInternal::PortfolioInternal(InternalAssets assets, InnerCdos innerCdos, double portfolioWam)
    : assets_(std::move(assets)), innerCdos_(std::move(innerCdos)), issuers_(IssuersOf(assets_)),
      portfolioWam_(portfolioWam)
{
    for (const auto& asset : assets_)
        totalNotional_ += PositivePart(asset->getNotional(0));
    for (const auto& tranche : innerCdos_)
        totalNotional_ += PositivePart(tranche->getTrancheSize());
}

std::size_t PortfolioInternal::issuerIndex(int issuerId) const
{
    // Ids are running numbers, so most issuers stand at their id.
    const auto guess = static_cast<std::size_t>(issuerId);
    // A negative id becomes a huge index, fails the bounds test and goes on to the search.
    if (guess < issuers_.size() && issuers_[guess]->getId() == issuerId)
        return guess;

    const auto issuer =
        std::ranges::lower_bound(issuers_, issuerId, {}, [](const auto& each) { return each->getId(); });
    // lower_bound stops at the first id that is not smaller, so a gap has to be told from a match.
    // With ids 0, 1, 3, id 3 is found at position 2, while id 2 stops there too and throws.
    if (issuer == issuers_.end() || (*issuer)->getId() != issuerId)
        throw std::out_of_range("invalid map<K, T> key");
    return static_cast<std::size_t>(issuer - issuers_.begin());
}

} // namespace vkvr
