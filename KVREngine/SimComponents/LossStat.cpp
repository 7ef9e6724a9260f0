/*
 * Turns the defaults of each trial into loss and default rates by rating level and adds them to
 * one histogram per level. preTrial readies the inner tranches, and postTrial adds their losses to
 * those of the assets before dividing by the notional. The confidence levels are looked up once,
 * at construction, and serve the quantile queries as well as the accumulated result. Two running
 * sums of the level 0 loss are kept beside the histograms for ConvergenceAnalysis.
 */
#include "SimComponents/LossStat.h"

#include "SimComponents/ConfidenceIntervals.h"

namespace vkvr {
namespace {

struct TrialAmounts {
    LevelVector lost;
    LevelVector defaulted;
};

// A life beyond the table uses the capped row, and the warning gives both numbers.
DoubleVector ConfidenceLevelsFor(double lifeInMonths)
{
    const int horizon = ConfidenceHorizon(lifeInMonths);
    const int row = CappedConfidenceRow(horizon);
    if (row != horizon)
        VKVR_LOG(LM_WARNING,
                 "%M %I(%t) capping confidenceIntervals_ index lookup to %d (from portfolioWam = %d)\n", row,
                 horizon);
    return GetConfidenceIntervals(row);
}

TrialAmounts AmountsOf(const DefaultedAmounts& defaults)
{
    TrialAmounts amounts{.lost = defaults.lost, .defaulted = {}};
    // The assets' defaulted notional is one number for all levels; only the tranches make it
    // differ by level.
    amounts.defaulted.fill(defaults.notional);
    return amounts;
}

/// A tranche that loses anything has defaulted in full.
void AddTranche(TrialAmounts& amounts, const InnerCdo& tranche)
{
    const LevelVector losses = tranche.trancheLosses();
    for (std::size_t level = 0; level < kRatingLevels; ++level) {
        amounts.lost[level] += losses[level];
        // A tranche of size 50 that loses 2 at level 0 and nothing at level 3 adds 50 to the
        // defaulted amount of level 0 and 0 to that of level 3.
        amounts.defaulted[level] += losses[level] > 0.0 ? tranche.getTrancheSize() : 0.0;
    }
}

} // namespace

LossStat::LossStat(const PortfolioInternal& portfolio, const TrialDefaults& metric)
    : SimulationComponent(portfolio, metric), confidence_(ConfidenceLevelsFor(portfolio.portfolioWam()))
{}

void LossStat::preTrial(int /*trial*/)
{
    for (const auto& tranche : portfolio().innerCdos())
        tranche->startTrial();
}

void LossStat::postTrial(int /*trial*/)
{
    TrialAmounts amounts = AmountsOf(defaultedAmounts());
    for (const auto& tranche : portfolio().innerCdos())
        AddTranche(amounts, *tranche);

    // Short positions can make an amount negative, which the histograms take as 0.
    const double perNotional = QuotientOrZero(1.0, portfolio().totalNotional());
    for (std::size_t level = 0; level < kRatingLevels; ++level) {
        lossDistributions_[level].add(amounts.lost[level] * perNotional);
        defaultDistributions_[level].add(amounts.defaulted[level] * perNotional);
    }

    // Kept as an amount, not a rate, since ConvergenceAnalysis divides by the notional itself. A
    // negative loss counts as 0, as in the histograms.
    const double levelZeroLoss = PositivePart(amounts.lost[0]);
    levelZeroLossSum_ += levelZeroLoss;
    levelZeroLossSquareSum_ += levelZeroLoss * levelZeroLoss;
}

Handle<SimulationComponentResult> LossStat::accumulate() const
{
    return MakeHandle<LossStatResult, SimulationComponentResult>(lossDistributions_, defaultDistributions_,
                                                                 confidence_);
}

// confidence_ stays, as it depends on the portfolio and not on the trials.
void LossStat::reset()
{
    lossDistributions_ = {};
    defaultDistributions_ = {};
    levelZeroLossSum_ = 0.0;
    levelZeroLossSquareSum_ = 0.0;
}

// Adds this object's histograms to those of `other`. The level 0 sums are not passed on, so those
// of `other` still cover its own trials alone.
void LossStat::mergeInto(LossStat& other) const
{
    MergeDistributions(other.lossDistributions_, lossDistributions_);
    MergeDistributions(other.defaultDistributions_, defaultDistributions_);
}

} // namespace vkvr
