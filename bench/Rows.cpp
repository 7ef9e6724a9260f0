#include "Rows.h"

#include "Runs.h"
#include "Table.h"
#include "Yardsticks.h"

#include <array>
#include <cmath>

namespace bench {
namespace {

constexpr int kThreads = 8;
constexpr int kCloLoans = 300;

std::string Loans(const Deal& deal)
{
    const char* kind = " corporate bullet loans";
    if (deal.pool == Pool::Sme)
        kind = " SME loans";
    if (deal.pool == Pool::StressedSme)
        kind = " default-heavy SME loans";
    return std::to_string(deal.loans) + kind;
}

std::string Against(const Samples& measured, const Samples& yardstick, const std::string& unit)
{
    return Rounded(Median(measured)) + " against " + Rounded(Median(yardstick)) + " " + unit;
}

Samples Ratios(Samples measured, const Samples& yardstick)
{
    for (std::size_t at = 0; at < measured.size(); ++at)
        measured[at] /= yardstick[at];
    return measured;
}

/// How many times the rate of one thread the threads of `all` reach, one figure for each repetition: the
/// trials, and the floor of the same draws.
struct Scaling {
    Samples trials;
    Samples floor;
};

Scaling MeasureScaling(const Deal& one, const Deal& all, int repetitions)
{
    const int normals = NormalsPerTrial(one);
    Scaling scaling;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        scaling.trials.push_back(kThreads * Trials(one).seconds / Trials(all).seconds);
        scaling.floor.push_back(kThreads * Floor(one, normals).seconds / Floor(all, normals).seconds);
    }
    return scaling;
}

Samples Scaled(Samples samples, double factor)
{
    for (double& sample : samples)
        sample *= factor;
    return samples;
}

struct TrialsAndFloor {
    /// Nanoseconds a draw, one figure for each repetition.
    Samples trials;
    Samples floor;
    int normals;
};

TrialsAndFloor MeasureTrialsAndFloor(const Deal& deal, int repetitions)
{
    TrialsAndFloor measured{.trials = {}, .floor = {}, .normals = NormalsPerTrial(deal)};
    const double toNanosecondsPerDraw = 1e9 / deal.trials / measured.normals;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        measured.trials.push_back(Trials(deal).processorSeconds * toNanosecondsPerDraw);
        measured.floor.push_back(Floor(deal, measured.normals).processorSeconds * toNanosecondsPerDraw);
    }
    return measured;
}

void PrintTrialsAgainstFloor(const Deal& deal, double limit, const TrialsAndFloor& measured,
                             const std::string& more)
{
    PrintLine("trials, " + Loans(deal) + ", 1 thread", AtMost(limit, "x the floor"),
              Ratios(measured.trials, measured.floor),
              Against(measured.trials, measured.floor,
                      "ns a draw, " + std::to_string(measured.normals) + " draws" + more));
}

void CompareTrialsWithFloor(const Deal& deal, double limit, int repetitions)
{
    PrintTrialsAgainstFloor(deal, limit, MeasureTrialsAndFloor(deal, repetitions), "");
}

/// Also what a default costs beyond the draws, so that pools with more or fewer defaults compare.
void CompareDefaultHeavyTrialsWithFloor(const Deal& deal, double limit, int repetitions)
{
    const TrialsAndFloor measured = MeasureTrialsAndFloor(deal, repetitions);
    const double defaults = MeanDefaultsOfLastSimulation();
    const double beyondFloor = (Median(measured.trials) - Median(measured.floor)) * measured.normals;
    PrintTrialsAgainstFloor(deal, limit, measured,
                            ", " + Rounded(beyondFloor / defaults) + " ns for each of " +
                                std::to_string(std::lround(defaults)) + " defaults");
}

void CorporateTrials(Size size)
{
    CompareTrialsWithFloor({Pool::Corporate, kCloLoans, size.of(200'000)}, 3, size.repetitions(11));
}

void SmeTrials(Size size)
{
    CompareTrialsWithFloor({Pool::Sme, size.of(20'000), size.of(8'000)}, 7, size.repetitions(5));
}

/// A default-heavy trial spends most of its time waiting for memory, which the threads share.
void StressedSmeTrials(Size size)
{
    constexpr double kLimit = 95;
    const Deal one{Pool::StressedSme, size.of(20'000), size.of(8'000)};
    CompareDefaultHeavyTrialsWithFloor(one, 5, size.repetitions(5));

    const Deal each{Pool::StressedSme, one.loans, size.of(4'000)};
    const Deal all{Pool::StressedSme, one.loans, each.trials * kThreads, kThreads};
    const Scaling scaling = MeasureScaling(each, all, size.repetitions(5));
    PrintLine("trials, " + Loans(all) + ", 8 threads", AtLeast(kLimit, "% of the floor's scaling"),
              Ratios(Scaled(scaling.trials, 100), scaling.floor),
              "8 copies of the floor reach " + Rounded(Median(scaling.floor)) + " x");
}

void Threads(Size size)
{
    constexpr double kLimit = 6.5;
    const Deal one{Pool::Corporate, kCloLoans, size.of(250'000)};
    const Deal all{Pool::Corporate, kCloLoans, one.trials * kThreads, kThreads};
    const Scaling scaling = MeasureScaling(one, all, size.repetitions(9));
    Target target = AtLeast(kLimit, "x the 1-thread rate");
    target.applies = Median(scaling.floor) >= kLimit;
    PrintLine("trials, " + Loans(all) + ", 8 threads", target, scaling.trials,
              "8 copies of the floor reach " + Rounded(Median(scaling.floor)) + " x");
}

void Statistics(Size size)
{
    const Deal deal{Pool::Sme, size.of(100'000)};
    Samples run, rewrite;
    for (int repetition = 0; repetition < size.repetitions(3); ++repetition) {
        run.push_back(StatisticsRun(deal).seconds);
        rewrite.push_back(ParseAndRewrite(deal).seconds);
    }
    PrintLine("statistics run, " + Loans(deal), AtMost(2, "x parsing and rewriting alone"),
              Ratios(run, rewrite), Against(run, rewrite, "s"));
}

void CompareWithTenth(int loans, int repetitions)
{
    const Deal whole{Pool::Sme, loans};
    const Deal tenth{Pool::Sme, loans / 10};
    Samples large, small;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        large.push_back(StatisticsRun(whole).seconds);
        small.push_back(StatisticsRun(tenth).seconds);
    }
    PrintLine("statistics run, " + Loans(whole), AtMost(13, "x the run on " + Loans(tenth)),
              Ratios(large, small), Against(large, small, "s"));
}

void Growth(Size size)
{
    CompareWithTenth(size.of(100'000), size.repetitions(3));
    CompareWithTenth(size.of(20'000), size.repetitions(5));
}

/// The set-up is all that a simulation with one trial per thread takes beyond the statistics run.
void SetUp(Size size)
{
    const Deal one{Pool::Sme, size.of(100'000)};
    const Deal all{Pool::Sme, one.loans, kThreads, kThreads};
    Samples setUp, statistics, peak, rewritePeak, extra, perThread;
    for (int repetition = 0; repetition < size.repetitions(3); ++repetition) {
        const Cost simulation = Simulation(all);
        statistics.push_back(StatisticsRun(all).seconds);
        setUp.push_back(simulation.seconds - statistics.back());
        peak.push_back(simulation.peakMegabytes);
        rewritePeak.push_back(ParseAndRewrite(all).peakMegabytes);
        extra.push_back(peak.back() - rewritePeak.back());
        perThread.push_back((peak.back() - Simulation(one).peakMegabytes) / (kThreads - 1));
    }
    const std::string work = ", " + Loans(all) + ", 8 threads";
    PrintLine("peak memory" + work, AtMost(1500, "MB above parsing and rewriting alone"), extra,
              Against(peak, rewritePeak, "MB"));
    PrintLine("peak memory" + work, AtMost(150, "MB for each thread beyond the first"), perThread, "");
    PrintLine("set-up" + work, AtMost(1, "x the statistics run"), Ratios(setUp, statistics),
              Against(setUp, statistics, "s"));
}

/// The heap shows the smallest leak; the resident memory shows stacks, mappings and fragmentation too.
void Calls(Size size)
{
    const int calls = size.tiny ? 30 : 200;
    const Deal deal{Pool::Corporate, kCloLoans, 1'000, kThreads};
    const auto printGrowth = [&](const std::string& what, double (*measure)()) {
        PrintLine(what + ", " + std::to_string(calls) + " calls in one process",
                  AtMost(5, "% of growth after the first ten"), {GrowthOverCalls(deal, calls, measure)},
                  Loans(deal) + ", 8 threads");
    };
    printGrowth("heap in use", HeapMegabytes);
    printGrowth("resident memory", ResidentMegabytes);
}

constexpr std::array<Row, 8> kRows{{{"corporate", CorporateTrials},
                                    {"sme", SmeTrials},
                                    {"stressed", StressedSmeTrials},
                                    {"threads", Threads},
                                    {"statistics", Statistics},
                                    {"growth", Growth},
                                    {"setup", SetUp},
                                    {"calls", Calls}}};

} // namespace

std::span<const Row> AllRows()
{
    return kRows;
}

} // namespace bench
