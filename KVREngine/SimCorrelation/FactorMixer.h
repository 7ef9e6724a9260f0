#pragma once

#include "math/SparseMatrix.h"
#include "platform/CacheLine.h"

#include <array>

namespace vkvr {

/// Turns independent normals into correlated ones. For each issuer,
///
///     latent = own draw x sqrt(1 - sum of squared loadings) + factor draw x loading + ...
///
/// summed from left to right in column order, which the results depend on to the last bit.
///
/// Many issuers have the same loading on the same factor, so each distinct product, a "term", is formed once
/// per trial. And as an issuer's additions must wait for each other, several issuers are summed side by side.
class FactorMixer {
public:
    explicit FactorMixer(const SparseMatrix& loadings);

    /// The issuers, and the padding that fills their last block.
    std::size_t paddedIssuerCount() const { return blocks_.size() * kLanes; }

    /// `latent` has paddedIssuerCount entries, and holds the issuers' own draws on entry.
    void mix(std::span<double> latent, std::span<const double> factorDraws);

private:
    static constexpr std::size_t kLanes = 8;

    struct Term {
        std::uint32_t factor;
        double loading;
    };

    /// Issuers that are summed side by side.
    struct Block {
        std::array<double, kLanes> ownWeights{};
        std::size_t stepCount = 0;
    };

    /// For each issuer of a block, the position in products_ of what it adds next.
    using Step = std::array<std::uint32_t, kLanes>;

    std::vector<Term> terms_;
    std::vector<Block> blocks_;
    std::vector<Step> steps_;
    /// Entry 0 changes no sum, and serves an issuer that has run out of factors; the terms follow.
    UnsharedVector<double> products_;
};

} // namespace vkvr
