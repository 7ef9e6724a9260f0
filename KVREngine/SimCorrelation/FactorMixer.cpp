/*
 * The constructor compiles a sparse loading matrix into a fixed plan, and mix() replays that plan
 * for each trial. Equal factor and loading pairs become one term, issuers with equal term lists go
 * into shared blocks, and the rest go into mixed blocks. A trial first turns the factor draws into
 * products, then both kinds of block read those products and overwrite the latent values in place.
 * An issuer belongs to exactly one block, so its own draw is weighted once and the order of the
 * blocks cannot change a result. The products are scratch space held in the object, so two calls
 * of mix() on one mixer must not overlap.
 */
#include "SimCorrelation/FactorMixer.h"

#include "utils/Numbers.h"

#include <bit>
#include <cmath>
#include <map>

namespace vkvr {
namespace {

/// Adding +0.0 would turn a sum of -0.0 into +0.0.
constexpr double kNeutralProduct = -0.0;

/// What keeps the issuer's variance at 1; 0 when the factors alone exceed that.
double IdiosyncraticWeight(std::span<const double> loadings)
{
    double systematicVariance = 0.0;
    for (const double loading : loadings)
        systematicVariance += loading * loading;
    // Loadings of 0.3 and 0.4 take 0.25 of the variance and leave a weight of sqrt(0.75), about
    // 0.866. Loadings of 0.8 and 0.8 take 1.28, and without the clamp the root of -0.28 would be
    // NaN.
    return std::sqrt(PositivePart(1.0 - systematicVariance));
}

} // namespace

FactorMixer::FactorMixer(const SparseMatrix& loadings) : spare_(static_cast<std::uint32_t>(loadings.rows()))
{
    // One map per factor, from loading to position in products_. Positions start at 1 because
    // entry 0 is the neutral product: the first term is terms_[0] but products_[1].
    std::vector<std::map<double, std::uint32_t>> knownTerms(loadings.columns());
    const auto productOf = [&](std::uint32_t factor, double loading) {
        const auto [known, isNew] = knownTerms[factor].try_emplace(loading, terms_.size() + 1);
        if (isNew)
            terms_.push_back({factor, loading});
        return known->second;
    };

    // Each distinct mixing is kept once, as a key of the map; every issuer points at its own.
    std::map<Mixing, std::vector<std::uint32_t>> issuersByMixing;
    // These point at keys of issuersByMixing, which stay where they are while a std::map grows.
    // They end with the constructor, so the blocks copy what they need from them.
    std::vector<const Mixing*> mixingOf(loadings.rows());
    Mixing mixing;
    for (std::uint32_t issuer = 0; issuer < loadings.rows(); ++issuer) {
        const SparseMatrix::Row row = loadings.row(issuer);
        mixing.terms.clear();
        for (std::size_t entry = 0; entry < row.values.size(); ++entry)
            mixing.terms.push_back(productOf(row.columns[entry], row.values[entry]));
        // Bits instead of a double give the map key an exact comparison and a strict order.
        mixing.ownWeightBits = std::bit_cast<std::uint64_t>(IdiosyncraticWeight(row.values));
        const auto group = issuersByMixing.try_emplace(mixing).first;
        group->second.push_back(issuer);
        mixingOf[issuer] = &group->first;
    }

    // A shared block pays for all its lanes, so it takes issuers only while they fill at least half of them.
    std::vector<std::uint32_t> others;
    // Thirteen issuers alike make a block of eight and, as five is still at least four, a second
    // one with three repeated lanes. Eleven make one block of eight, and the last three go to the
    // others.
    for (const auto& [shared, issuers] : issuersByMixing) {
        std::span<const std::uint32_t> left = issuers;
        for (; left.size() >= kLanes / 2; left = left.subspan(std::min(kLanes, left.size())))
            addSharedBlock(left.first(std::min(kLanes, left.size())), shared);
        others.insert(others.end(), left.begin(), left.end());
    }
    // The others were collected group by group. Back in issuer order, consecutive issuers meet in
    // one block, which can then be marked as neighbours.
    std::ranges::sort(others);
    for (std::span<const std::uint32_t> left = others; !left.empty();
         left = left.subspan(std::min(kLanes, left.size())))
        addMixedBlock(left.first(std::min(kLanes, left.size())), mixingOf);
    // Sized only now that all terms are known. mix() writes from entry 1 on, so entry 0 keeps its
    // value.
    products_.assign(terms_.size() + 1, kNeutralProduct);
}

void FactorMixer::addSharedBlock(std::span<const std::uint32_t> issuers, const Mixing& mixing)
{
    // A lane that no issuer fills repeats the first, and writes the same value: a spare entry shared by
    // several blocks would make each wait for the one before.
    SharedBlock& block = sharedBlocks_.emplace_back();
    // Needs at least one issuer, which the caller's minimum of half a block ensures. The fill must
    // come before the copy, which then replaces the leading lanes.
    block.issuers.fill(issuers.front());
    std::ranges::copy(issuers, block.issuers.begin());
    block.ownWeight = std::bit_cast<double>(mixing.ownWeightBits);
    // Taken before the terms are appended. It is an index because sharedTerms_ may reallocate as
    // later blocks are added.
    block.firstTerm = static_cast<std::uint32_t>(sharedTerms_.size());
    block.termCount = static_cast<std::uint32_t>(mixing.terms.size());
    sharedTerms_.insert(sharedTerms_.end(), mixing.terms.begin(), mixing.terms.end());
}

void FactorMixer::addMixedBlock(std::span<const std::uint32_t> issuers,
                                std::span<const Mixing* const> mixingOf)
{
    MixedBlock& block = mixedBlocks_.emplace_back();
    // Only the last mixed block can be partly filled, so no two blocks share the spare entry. An
    // unfilled lane keeps a weight of 0 and adds products_[0] at every step.
    block.issuers.fill(spare_);
    block.firstStep = steps_.size();
    for (std::size_t lane = 0; lane < issuers.size(); ++lane) {
        const Mixing& mixing = *mixingOf[issuers[lane]];
        block.issuers[lane] = issuers[lane];
        block.ownWeights[lane] = std::bit_cast<double>(mixing.ownWeightBits);
        // The block's steps are the last in steps_ and their number only grows here, so the resize
        // never cuts any off. New steps are zeroed: beside an issuer with three terms, one with
        // two keeps position 0 in the third step and adds the neutral product.
        block.stepCount = std::max(block.stepCount, mixing.terms.size());
        steps_.resize(block.firstStep + block.stepCount);
        for (std::size_t entry = 0; entry < mixing.terms.size(); ++entry)
            steps_[block.firstStep + entry][lane] = mixing.terms[entry];
    }
    // The issuers are ascending and distinct, so eight of them with a distance of 7 from first to
    // last, such as 16 to 23, have no gap.
    block.neighbours = issuers.size() == kLanes && issuers.back() - issuers.front() == kLanes - 1;
}

void FactorMixer::mix(std::span<double> latent, std::span<const double> factorDraws)
{
    // All products must be ready before any block reads them. `factorDraws` is indexed by the
    // column of the loading matrix, so it needs an entry for each column that has a term.
    std::ranges::transform(terms_, products_.begin() + 1,
                           [&](const Term& term) { return factorDraws[term.factor] * term.loading; });
    mixShared(latent.data(), products_.data());
    mixMixed(latent.data(), products_.data());
}

/// Two lanes to an instruction, written out, as the compiler would not pair lanes that lie apart.
void FactorMixer::mixShared(double* const values, const double* const products) const
{
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    constexpr std::size_t kPairs = kLanes / 2;
    for (const SharedBlock& block : sharedBlocks_) {
        // All lanes are read before any is written. A repeated lane thus starts from the same draw
        // as the first and ends with the same sum, instead of mixing a value that is already
        // mixed.
        std::array<Pair, kPairs> sums;
        for (std::size_t pair = 0; pair < kPairs; ++pair)
            sums[pair] =
                Pair{values[block.issuers[2 * pair]], values[block.issuers[2 * pair + 1]]} * block.ownWeight;
        for (const std::uint32_t term : std::span(sharedTerms_).subspan(block.firstTerm, block.termCount)) {
            const double product = products[term];
            for (Pair& sum : sums)
                sum += product;
        }
        for (std::size_t pair = 0; pair < kPairs; ++pair) {
            values[block.issuers[2 * pair]] = sums[pair][0];
            values[block.issuers[2 * pair + 1]] = sums[pair][1];
        }
    }
}

void FactorMixer::mixMixed(double* const values, const double* const products) const
{
    for (const MixedBlock& block : mixedBlocks_) {
        // With the base moved to the first issuer, the position is the lane itself, so the
        // compiler can see that the eight values are adjacent.
        if (block.neighbours)
            mixMixedBlock(block, values + block.issuers[0], products, [](std::size_t lane) { return lane; });
        else
            mixMixedBlock(block, values, products, [&](std::size_t lane) { return block.issuers[lane]; });
    }
}

template <class Position>
void FactorMixer::mixMixedBlock(const MixedBlock& block, double* const values, const double* const products,
                                Position position) const
{
    std::array<double, kLanes> sums;
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        sums[lane] = values[position(lane)] * block.ownWeights[lane];
    // Each step adds one product to every lane, so the lanes advance together while each sum still
    // grows in its own term order.
    for (const Step& step : std::span(steps_).subspan(block.firstStep, block.stepCount))
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            sums[lane] += products[step[lane]];
    for (std::size_t lane = 0; lane < kLanes; ++lane)
        values[position(lane)] = sums[lane];
}

} // namespace vkvr
