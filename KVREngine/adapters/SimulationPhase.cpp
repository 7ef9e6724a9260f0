/*
 * Runs the simulation and writes its results into the output sections. The constructor reads all
 * it needs from the portfolio, because the caller lets go of its own handle before the run starts.
 * runAndWrite() then tabulates the risk measures once, uses that table for the risk output and the
 * cash-flow inputs alike, and returns the text for the CSV summary. The loss statistics must be
 * among the results; the default count and the timing are written only if they were gathered.
 */
#include "adapters/SimulationPhase.h"

#include "SimComponents/ConfidenceIntervals.h"
#include "SimComponents/DefaultTimingDistributionStat.h"
#include "SimComponents/NumerOfDefaultsDistribution.h"
#include "adapters/output/PairLists.h"
#include "adapters/output/RiskMeasures.h"
#include "utils/Timing.h"

namespace vkvr {
namespace {

// Passed along with the timing list so that its first entry belongs to year 1; the list of default
// counts goes without a start value.
constexpr int kFirstYear = 1;

// Pairs an element name with the rating level whose losses go into it. The order here is the order
// of the elements in the document.
constexpr std::pair<std::string_view, unsigned> kLossDistributions[] = {
    {"LossAAA", rating::kAAA}, {"LossAA", rating::kAA}, {"LossA", rating::kA}, {"LossBBB", rating::kBBB}};

void WriteRateDistributions(DOMElement& section, const LossStatResult& losses)
{
    WritePairList(AppendElement(section, "DefaultNotional"), losses.defaultDistribution(rating::kAAA));
    for (const auto& [name, level] : kLossDistributions)
        WritePairList(AppendElement(section, name), losses.lossDistribution(level));
}

void WriteDefaultCountAndTiming(const ResultSections& sections, const SimulationResultSet& results)
{
    // find() gives null for a statistic that this run did not gather, and its section is then left
    // as it is.
    if (const auto* counts = results.find<NumerOfDefaultsDistributionResult>())
        WritePairList(*sections.defaultCountDistribution, counts->distribution());
    if (auto* timing = results.find<DefaultTimingDistributionStatResult>()) {
        // Changes the result in place, which is why this pointer is not const, and has to happen
        // before the distribution is read.
        timing->normalise();
        WritePairList(*sections.defaultTiming, timing->distribution(), kFirstYear);
    }
}

} // namespace

// Returns figures, not references into the portfolio, so they stay usable after the portfolio has
// been released.
ForeclosedAssets ForeclosedAssetsOf(const Portfolio& portfolio)
{
    return {.notional = portfolio.defaultedNotional(), .lossByLevel = portfolio.defaultedLossByLevel()};
}

SimulationPhase::SimulationPhase(const Handle<Portfolio>& portfolio, const ForeclosedAssets& foreclosed,
                                 VKVR_ProgressCallback progress)
    : foreclosed_(foreclosed), simulated_{.notional = portfolio->totalNotional(),
                                          .confidenceHorizon =
                                              ConfidenceHorizon(portfolio->weightedAverageLife()),
                                          .sureDefaultRate = portfolio->defaultedNotionalPct(),
                                          .sureLossRate = portfolio->defaultedLossPct()},
      cashflowProfile_(CashflowProfileOf(*portfolio)), manager_(progress, portfolio)
{}

// Kept apart from the output so that the timer ends with the simulation and the two phases are
// logged separately.
Handle<SimulationResultSet> SimulationPhase::run()
{
    const TimedPhase phase("%M %I TIMECHECK Run Simulation: %f\n");
    return manager_.run();
}

std::string SimulationPhase::runAndWrite(const ResultSections& sections, std::string_view inputName)
{
    // Held until the method ends, because the loss statistics below are a reference into this set.
    const Handle<SimulationResultSet> results = run();

    const TimedPhase phase("%M %I TIMECHECK Output Simulation Results : %f\n");
    // No run goes without the loss statistics.
    const LossStatResult& losses = *results->find<LossStatResult>();
    const RiskTable risks = TabulateRiskMeasures(losses, simulated_);
    std::string summary = WriteRiskMeasures(sections, risks, foreclosed_, inputName);
    WriteRateDistributions(*sections.distribution, losses);
    WriteDefaultCountAndTiming(sections, *results);
    // Without a cash-flow profile, which was worked out in the constructor, the section gets no
    // model inputs.
    if (cashflowProfile_)
        WriteCashflowModelInputs(*sections.cashflowModel, risks, *cashflowProfile_);
    return summary;
}

} // namespace vkvr
