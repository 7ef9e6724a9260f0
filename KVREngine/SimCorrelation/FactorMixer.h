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
/// per trial. And as an issuer's additions must wait for each other, several issuers are summed side by side:
/// issuers with the same terms wherever enough of them share them, so that each product read serves them
/// all, and the others each with terms of their own.
class FactorMixer {
public:
    explicit FactorMixer(const SparseMatrix& loadings);

    /// The issuers, and a spare entry for the lanes of mixed blocks that no issuer fills.
    std::size_t paddedIssuerCount() const { return spare_ + 1; }

    /// `latent` has paddedIssuerCount entries, and holds the issuers' own draws on entry.
    void mix(std::span<double> latent, std::span<const double> factorDraws);

private:
    static constexpr std::size_t kLanes = 8;

    struct Term {
        std::uint32_t factor;
        double loading;
    };

    /// Issuers that are mixed alike: the same terms in the same order, and the same own weight to the bit.
    struct Mixing {
        std::vector<std::uint32_t> terms;
        std::uint64_t ownWeightBits = 0;

        auto operator<=>(const Mixing&) const = default;
    };

    /// Positions in the latent values.
    using Lanes = std::array<std::uint32_t, kLanes>;

    /// Issuers with the same terms, which each block adds in the same order.
    struct SharedBlock {
        Lanes issuers{};
        double ownWeight = 0.0;
        std::uint32_t firstTerm = 0;
        std::uint32_t termCount = 0;
    };

    /// Issuers with terms of their own. Eight neighbours, as in a portfolio where few issuers share their
    /// terms, are read and written in place.
    struct MixedBlock {
        Lanes issuers{};
        std::array<double, kLanes> ownWeights{};
        std::size_t firstStep = 0;
        std::size_t stepCount = 0;
        bool neighbours = false;
    };

    /// For each issuer of a mixed block, the position in products_ of what it adds next.
    using Step = Lanes;

    void addSharedBlock(std::span<const std::uint32_t> issuers, const Mixing& mixing);
    /// `mixingOf` by issuer.
    void addMixedBlock(std::span<const std::uint32_t> issuers, std::span<const Mixing* const> mixingOf);
    void mixShared(double* values, const double* products) const;
    void mixMixed(double* values, const double* products) const;
    /// `position` gives the lane's issuer.
    template <class Position>
    void mixMixedBlock(const MixedBlock& block, double* values, const double* products,
                       Position position) const;

    std::uint32_t spare_ = 0;
    std::vector<Term> terms_;
    std::vector<SharedBlock> sharedBlocks_;
    /// The positions in products_ of each shared block's terms, one block after the other.
    std::vector<std::uint32_t> sharedTerms_;
    std::vector<MixedBlock> mixedBlocks_;
    std::vector<Step> steps_;
    /// Entry 0 changes no sum, and serves an issuer that has run out of factors; the terms follow.
    UnsharedVector<double> products_;
};

} // namespace vkvr
