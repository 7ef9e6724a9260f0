// The portfolio's size, rating, recovery, life and correlation.

#include "datamodel/Portfolio.h"

#include "SimCorrelation/FactorRegistry.h"
#include "components/RatingScales.h"
#include "platform/Log.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

#include <cmath>
#include <unordered_map>

namespace vkvr {
namespace {

/// Within this share of the way to the next rating, a portfolio still has a single rating.
constexpr double kNearWorseRating = 0.1;
constexpr double kNearBetterRating = 0.9;

// Returns the accumulator and not its value, so that weightedAverageLife can still add the
// tranches before it divides.
template <class Figure>
WeightedAverage AverageByNotional(const Assets& assets, Figure figure)
{
    WeightedAverage average;
    for (const auto& asset : assets)
        average.addPositivePart(figure(*asset), asset->getNotional());
    return average;
}

// The member pointer picks the table method for assets without a quoted rate; cloWARR and
// cloWARROld differ in nothing else.
double AverageRecovery(const Assets& assets, double (Recovery::*tableRate)() const)
{
    return AverageByNotional(assets,
                             [tableRate](const AssetBase& asset) {
                                 const Recovery& recovery = *asset.getRecovery();
                                 // The argument of value_or is evaluated first, so the table
                                 // method runs even for an asset whose quoted rate is then used.
                                 return recovery.getQuotedRate().value_or((recovery.*tableRate)());
                             })
        .value();
}

/// The sum over all pairs of rows of their squared dot product. With G the sum of the outer products of the
/// earlier rows, row r adds r'Gr.
double SumOfSquaredCorrelations(const SparseMatrix& loadings)
{
    // Holds G sparsely, keyed by row times column count plus column. Only pairs of columns that
    // occur together in some issuer get an entry, which operator[] starts at zero. As just one of
    // (i, j) and (j, i) is stored, the rows must all list their columns in the same order.
    std::unordered_map<std::size_t, double> gram;
    double sum = 0.0;
    for (std::size_t issuer = 0; issuer < loadings.rows(); ++issuer) {
        const auto [columns, values] = loadings.row(issuer);
        double withEarlierIssuers = 0.0;
        for (std::size_t a = 0; a < columns.size(); ++a) {
            for (std::size_t b = 0; b <= a; ++b) {
                double& entry = gram[columns[a] * loadings.columns() + columns[b]];
                const double product = values[a] * values[b];
                // Off-diagonal entries count twice because only one half of G is stored. The entry
                // is read before this row is added to it, so an issuer is never paired with
                // itself. For rows (0.6, 0.8) and (0.5, 0.5) the second adds 0.09 + 0.24 + 0.16 =
                // 0.49, the square of their dot product 0.7.
                withEarlierIssuers += (a == b ? 1.0 : 2.0) * product * entry;
                entry += product;
            }
        }
        sum += withEarlierIssuers;
    }
    return sum;
}

} // namespace

double Portfolio::notionalByAssetType(AssetFamily family) const
{
    // PositivePart is applied to each amount before it is added, not to the sum.
    // AssetFamily::Shared acts as a wildcard here, which is how totalNotional gets its figure.
    double total = sum([family](const AssetBase& asset) {
        const bool counts = family == AssetFamily::Shared || asset.getAssetTypeInterface() == family;
        return counts ? PositivePart(asset.getNotional()) : 0.0;
    });
    for (const auto& tranche : current_.innerCdos)
        total += PositivePart(tranche->getTrancheSize());
    return total;
}

double Portfolio::waRatingNum() const
{
    WeightedAverage average;
    for (const auto& asset : current_.assets)
        if (asset->getDerivedRatingIndex() < rating::kCC)
            average.addPositivePart(asset->getRatingNumber(), asset->getNotional());
    return average.value();
}

// Reads the static defaultProbabilitiesBase, so that table has to be filled before the call. A
// weight of 0.95 for the better rating gives that rating alone, 0.05 gives the worse one, and
// anything from 0.1 to 0.9, both ends included, gives the pair.
std::string Portfolio::waRatingAlpha(double ratingNumber)
{
    const RatingBracket bracket(defaultProbabilitiesBase.at(kTenYearRow), ratingNumber);
    const std::string_view better = ratingLetterForIndex(static_cast<int>(bracket.better));
    const std::string_view worse = ratingLetterForIndex(static_cast<int>(bracket.worse));
    if (bracket.weightOfBetter > kNearBetterRating)
        return std::string(better);
    if (bracket.weightOfBetter < kNearWorseRating)
        return std::string(worse);
    return Concat({better, "/", worse});
}

double Portfolio::cloWARR() const
{
    return AverageRecovery(current_.assets, &Recovery::rateAtBB);
}

double Portfolio::cloWARROld() const
{
    return AverageRecovery(current_.assets, &Recovery::getLastRecovery);
}

double Portfolio::weightedAverageLife() const
{
    // An asset counts with its term, a tranche with its months to maturity weighted by its size.
    // createPortfolioInternal hands the result to each copy it makes.
    WeightedAverage average = AverageByNotional(current_.assets, std::mem_fn(&AssetBase::getTerm));
    for (const auto& tranche : current_.innerCdos)
        average.addPositivePart(tranche->getMaturityMonths(), tranche->getTrancheSize());
    return average.value();
}

// Unlike weightedAverageLife, this leaves the tranches out and takes each asset's months to
// maturity instead of its term.
double Portfolio::weightedAverageMaturity() const
{
    return AverageByNotional(current_.assets, std::mem_fn(&AssetBase::getMonthsToMaturity)).value();
}

int Portfolio::maxLife() const
{
    // Starting from zero makes an empty view give 0; tranches are not looked at.
    int longest = 0;
    for (const auto& asset : current_.assets)
        longest = std::max(longest, asset->getTerm());
    return longest;
}

double Portfolio::waOneYearPD() const
{
    WeightedAverage average;
    for (const auto& asset : current_.assets)
        average.add(asset->getOneYearPD(), asset->getNotional());
    return average.value();
}

double Portfolio::portfolioCorrelationLevel() const
{
    std::vector<const Factors*> factors;
    // The pointers refer to lists owned by the issuers in view, which stay in place for the whole
    // call.
    for (const auto& issuer : current_.issuers)
        factors.push_back(&issuer->getFactors());
    const SparseMatrix loadings = BuildLoadingMatrix(factors);
    VKVR_LOG(LM_INFO, "%M %I Matrix Dim One : %d\n", static_cast<int>(loadings.rows()));
    VKVR_LOG(LM_INFO, "%M %I matrix Dim Two : %d\n", static_cast<int>(loadings.columns()));

    const double issuers = static_cast<double>(loadings.rows());
    // Four issuers make 4 * 3 / 2 = 6 pairs. None or one makes no pair, which the test below turns
    // into -1 before any division.
    const double pairs = issuers * (issuers - 1.0) / 2.0;
    return pairs > 0.0 ? std::sqrt(SumOfSquaredCorrelations(loadings) / pairs) : -1.0;
}

} // namespace vkvr
