/*
 * Runs the shared library's exports on a deal and measures what they cost. CostOfCall readies the
 * deal and then measures Call, and Trials combines two simulations measured that way. The runs
 * leave their results under fixed names in the working directory, so they must follow one another,
 * and MeanDefaultsOfLastSimulation reads whatever the latest one left.
 */
#include "Runs.h"

#include "VireoKVR.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

/// The library creates it last, and only after a run that succeeded.
constexpr const char* kSummary = "aResult.csv";
constexpr const char* kOutput = "result.xml";

template <class Export>
void Call(Export entry, std::string dealName)
{
    std::string dir;
    std::string outputName = std::filesystem::path(kOutput).stem();
    std::array arguments{dir.data(), dealName.data(), outputName.data()};
    // A summary left by an earlier run would otherwise pass for this run's success, as its
    // presence is the only sign checked.
    std::filesystem::remove(kSummary);
    entry(&arguments[0], &arguments[1], &arguments[2], nullptr);
    if (!std::filesystem::exists(kSummary))
        throw std::runtime_error("the run of " + dealName + " failed");
}

template <class Export>
Cost CostOfCall(Export entry, const Deal& deal)
{
    // Done outside the lambda, so that readying the deal is not part of the measured cost.
    const std::string name = Provide(deal);
    std::filesystem::remove(kOutput);
    return CostOf([&] { Call(entry, name); });
}

} // namespace

Cost StatisticsRun(const Deal& deal)
{
    return CostOfCall(VKVR_CalculateStats, deal);
}

Cost Simulation(const Deal& deal)
{
    return CostOfCall(VKVR_RunSimulation, deal);
}

Cost Trials(const Deal& deal)
{
    Deal few = deal;
    few.trials = deal.trials / 20;
    Deal many = deal;
    // For 100000 trials, few has 5000 and many 105000: the difference is the deal's own 100000,
    // and the costs common to both runs cancel out.
    many.trials = few.trials + deal.trials;

    const Cost low = Simulation(few);
    const Cost high = Simulation(many);
    return {.seconds = high.seconds - low.seconds,
            .processorSeconds = high.processorSeconds - low.processorSeconds,
            .peakMegabytes = high.peakMegabytes - low.peakMegabytes};
}

double MeanDefaultsOfLastSimulation()
{
    std::ifstream output(kOutput);
    std::string line;
    while (std::getline(output, line) && line.find("<OutDistributionDefaultNum>") == std::string::npos) {
    }
    double mean = 0.0;
    int defaults = 0;
    double share = 0.0;
    // Ends at the first line that is no pair. Shares of 0.9, 0.08 and 0.02 for 0, 1 and 2 defaults
    // give a mean of 0.12.
    while (std::getline(output, line) &&
           std::sscanf(line.c_str(), " <Pair i=\"%d\" v=\"%lf\"/>", &defaults, &share) == 2)
        mean += defaults * share;
    if (mean == 0.0)
        throw std::runtime_error(std::string("no distribution of the number of defaults in ") + kOutput);
    return mean;
}

double GrowthOverCalls(const Deal& deal, int calls, double (*measure)())
{
    constexpr int kTen = 10;
    const std::string name = Provide(deal);
    const auto sumOver = [&](int count) {
        double sum = 0.0;
        for (int call = 0; call < count; ++call) {
            Call(VKVR_RunSimulation, name);
            sum += measure();
        }
        return sum;
    };
    return InChild([&] {
        sumOver(kTen);
        const double early = sumOver(kTen);
        // Of 100 calls, 10 warm up, 10 give the early sum, 70 run here and the last 10 are
        // compared.
        sumOver(calls - 3 * kTen);
        return 100.0 * (sumOver(kTen) / early - 1.0);
    });
}

} // namespace bench
