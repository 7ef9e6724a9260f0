#pragma once

#include "utils/Dates.h"
#include "utils/Singleton.h"

#include <set>
#include <string>
#include <string_view>

namespace vkvr {

/// Chooses the reference XML file.
enum class RunMode { Normal = 0, ProjectFinance = 1, Municipal = 2 };

enum class DefaultMetricKind { SinglePeriod = 0 };
enum class CorrelationKind { FactorModel = 0 };
enum class GeneratorKind { Marsaglia = 0, Lecuyer = 1, MersenneTwister = 2 };

/// Loss includes the distribution of the number of defaults.
enum class Statistic { Loss = 0, DefaultTiming = 1, Convergence = 2 };

/// How far a watch or an outlook moves a rating.
enum class RatingsMode { Criteria = 1, WatchOnly = 2, OneNotchOutlook = 3, StructuredFinance = 4 };

inline constexpr std::string_view kCriteriaMode = "criteria";
inline constexpr std::string_view kOneNotchOutlookMode = "one notch outn";

/// Any text but kOneNotchOutlookMode means the criteria.
RatingsMode parseDealMode(std::string_view text);

/// The run settings. They are never reset: what one call sets holds for the next, until a deal overwrites it.
class SimulationConfiguration : public Singleton<SimulationConfiguration> {
public:
    int threadCount = 1;
    int numberOfTrials = 1000;
    RunMode runMode = RunMode::Normal;
    DefaultMetricKind defaultMetricKind = DefaultMetricKind::SinglePeriod;
    CorrelationKind correlationKind = CorrelationKind::FactorModel;
    GeneratorKind generatorKind = GeneratorKind::Marsaglia;
    RatingsMode dealMode = RatingsMode::Criteria;
    Date evaluationDate = Today();
    int defaultTimingYears = 30;
    /// Trials between two checkpoints of the convergence analysis.
    int convergenceInterval = 5000;
    /// The version of the residential recovery engine that ran last.
    std::string externalModelVersion;

    std::string GetModelVersion() const { return modelVersion_; }
    std::string GetExternalModelVersion() const { return externalModelVersion; }
    const std::set<Statistic>& GetStatistics() const { return statistics_; }
    void AddOutputChoice(Statistic statistic) { statistics_.insert(statistic); }
    void SetDealMode(std::string_view text) { dealMode = parseDealMode(text); }

private:
    std::string modelVersion_ = "2.11.0";
    std::set<Statistic> statistics_{Statistic::Loss};
};

} // namespace vkvr
