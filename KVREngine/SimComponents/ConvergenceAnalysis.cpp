/*
 * Samples a running LossStat at fixed trial intervals and keeps two parallel series, the quantile
 * and the standard deviation of the same loss. postTrial appends one entry to both or to neither,
 * so an index means the same checkpoint in each. accumulate hands copies to a result, and reset
 * empties both series.
 */
#include "SimComponents/ConvergenceAnalysis.h"

#include "utils/SimulationConfiguration.h"

namespace vkvr {

ConvergenceAnalysisResult& ConvergenceAnalysisResult::merge(const SimulationComponentResult& other)
{
    // Called for its check alone: a result of another class throws, and the series of a matching
    // one are ignored.
    as<ConvergenceAnalysisResult>(other);
    return *this;
}

void ConvergenceAnalysisResult::print() const
{
    VKVR_LOG(LM_INFO, "%M %I(%t) +++ BEGIN Convergence Results +++\n");
    for (std::size_t checkpoint = 0; checkpoint < values_.size(); ++checkpoint)
        for (const double rate : {values_[checkpoint], standardDeviations_[checkpoint]})
            VKVR_LOG(LM_INFO, "%M %I(%t)  [ %3d ] %.2f%%\n", static_cast<int>(checkpoint), 100.0 * rate);
    VKVR_LOG(LM_INFO, "%M %I(%t) +++ END Convergence Results\n");
}

Handle<SimulationComponentResult> ConvergenceAnalysisResult::clone() const
{
    return MakeHandle<ConvergenceAnalysisResult, SimulationComponentResult>(*this);
}

bool ConvergenceAnalysisResult::equals(const SimulationComponentResult& other) const
{
    const auto& result = as<ConvergenceAnalysisResult>(other);
    return values_ == result.values_ && standardDeviations_ == result.standardDeviations_;
}

// An interval of 0, given or configured, becomes 1, because postTrial takes the remainder by it.
ConvergenceAnalysis::ConvergenceAnalysis(const PortfolioInternal& portfolio, const TrialDefaults& metric,
                                         const LossStat& lossStat, int interval)
    : SimulationComponent(portfolio, metric), lossStat_(lossStat),
      interval_(
          std::max(interval < 0 ? SimulationConfiguration::instance().convergenceInterval : interval, 1))
{}

void ConvergenceAnalysis::postTrial(int trial)
{
    // Trials count from 0, so an interval of 100 samples after trial 100, when 101 trials have
    // been recorded.
    if (trial == 0 || trial % interval_ != 0)
        return;
    values_.push_back(lossStat_.lossRateAtCI(rating::kAAA));

    const double perTrial = 1.0 / (trial + 1);
    // Losses of 0 and 10 give a mean of 5, a mean square of 50 and a deviation of 5, stored as
    // 0.05 for a notional of 100.
    const double mean = lossStat_.levelZeroLossSum() * perTrial;
    const double meanSquare = lossStat_.levelZeroLossSquareSum() * perTrial;
    // Rounding can leave the variance of a constant loss just below 0.
    const double deviation = std::sqrt(PositivePart(meanSquare - mean * mean));
    standardDeviations_.push_back(deviation * QuotientOrZero(1.0, portfolio().totalNotional()));
}

Handle<SimulationComponentResult> ConvergenceAnalysis::accumulate() const
{
    return MakeHandle<ConvergenceAnalysisResult, SimulationComponentResult>(values_, standardDeviations_);
}

void ConvergenceAnalysis::reset()
{
    values_.clear();
    standardDeviations_.clear();
}

} // namespace vkvr
