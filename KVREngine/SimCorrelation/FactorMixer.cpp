#include "SimCorrelation/FactorMixer.h"

#include "utils/Numbers.h"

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
    return std::sqrt(PositivePart(1.0 - systematicVariance));
}

} // namespace

FactorMixer::FactorMixer(const SparseMatrix& loadings) : blocks_((loadings.rows() + kLanes - 1) / kLanes)
{
    std::vector<std::map<double, std::uint32_t>> knownTerms(loadings.columns());
    const auto productOf = [&](std::uint32_t factor, double loading) {
        const auto [known, isNew] = knownTerms[factor].try_emplace(loading, terms_.size() + 1);
        if (isNew)
            terms_.push_back({factor, loading});
        return known->second;
    };

    std::size_t firstStep = 0;
    for (std::size_t issuer = 0; issuer < loadings.rows(); ++issuer) {
        const SparseMatrix::Row row = loadings.row(issuer);
        const std::size_t lane = issuer % kLanes;
        if (lane == 0)
            firstStep = steps_.size();

        Block& block = blocks_[issuer / kLanes];
        block.ownWeights[lane] = IdiosyncraticWeight(row.values);
        block.stepCount = std::max(block.stepCount, row.values.size());
        steps_.resize(firstStep + block.stepCount);
        for (std::size_t entry = 0; entry < row.values.size(); ++entry)
            steps_[firstStep + entry][lane] = productOf(row.columns[entry], row.values[entry]);
    }
    products_.assign(terms_.size() + 1, kNeutralProduct);
}

void FactorMixer::mix(std::span<double> latent, std::span<const double> factorDraws)
{
    std::ranges::transform(terms_, products_.begin() + 1,
                           [&](const Term& term) { return factorDraws[term.factor] * term.loading; });

    const double* const products = products_.data();
    const Step* step = steps_.data();
    double* values = latent.data();
    for (const Block& block : blocks_) {
        std::array<double, kLanes> sums;
        for (std::size_t lane = 0; lane < kLanes; ++lane)
            sums[lane] = values[lane] * block.ownWeights[lane];
        for (const Step* const end = step + block.stepCount; step != end; ++step)
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                sums[lane] += products[(*step)[lane]];
        values = std::ranges::copy(sums, values).out;
    }
}

} // namespace vkvr
