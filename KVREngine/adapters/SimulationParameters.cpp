/*
 * Moves the deal's parameters into the process-wide SimulationConfiguration, and later stamps the
 * versions and the time of the run into the document. Each loader deals with one key; when the key
 * is missing it files a warning and assigns nothing, which is how a value from an earlier call
 * stays in force. The settings are logged after the last loader, so the log shows what the run
 * really uses.
 */
#include "adapters/SimulationParameters.h"

#include "platform/Log.h"
#include "simulation/SimulationManager.h"
#include "utils/Numbers.h"
#include "utils/SimulationConfiguration.h"
#include "utils/Text.h"
#include "validation/ValidationManager.h"
#include "xml/ValueReaders.h"

#include <limits>
#include <optional>

namespace vkvr {
namespace {

// The empty optional tells the caller to leave its setting alone, so no loader has to know the
// default.
template <class T>
std::optional<T> ReadOrWarn(const ElementIndex& para, std::string_view key, std::string_view warning)
{
    LookupResult<T> entry = GetElementValue<T>(para, key);
    if (entry.found())
        return std::move(entry.value);
    FileGeneralWarning(warning);
    return std::nullopt;
}

void SetAttributeIfPresent(DOMElement* element, std::string_view name, std::string_view text)
{
    // Lets callers pass the result of a look-up straight on: an element that the deal lacks is
    // skipped, not created.
    if (element != nullptr)
        SetAttribute(*element, name, text);
}

void LoadDealMode(const ElementIndex& para, SimulationConfiguration& settings)
{
    constexpr std::string_view kKey = "AnalysisMode";
    const std::string mode = GetElementValue<std::string>(para, kKey).value;
    // A missing mode and an unknown one are turned down together, so only the two listed modes
    // ever reach SetDealMode.
    const bool accepted = !IsMissingOrNotInList(mode, {kCriteriaMode, kOneNotchOutlookMode});
    if (accepted)
        settings.SetDealMode(mode);
    else
        FileGeneralWarning("Failed to load deal Mode - using default value.");
    // The verdict goes into the document itself, so the output shows whether the deal's mode was
    // taken or an earlier setting stayed.
    SetAttributeIfPresent(para.single(kKey), "ok", accepted ? "1" : "0");
}

void LoadEvaluationDate(const ElementIndex& para, SimulationConfiguration& settings)
{
    constexpr std::string_view kKey = "EvalDateCDO";
    // Only a missing key keeps the old date. A text that is no date makes ParseDate throw, which
    // ends the run.
    if (const auto text =
            ReadOrWarn<std::string>(para, kKey, "Failed to load evaluation date - using default value."))
        settings.evaluationDate = ParseDate(kKey, *text);
}

void LoadThreadCount(const ElementIndex& para, SimulationConfiguration& settings)
{
    const auto threads =
        ReadOrWarn<double>(para, "NumThreads", "Failed to load number of threads - using default value.");
    if (!threads)
        return;
    const int wanted = TruncateToInt(*threads);
    // Brings the count into 1 to kMaxTasks. A wanted count of 0 or -3 becomes 1 without a warning;
    // only a count above the cap files one.
    settings.threadCount = std::clamp(wanted, 1, kMaxTasks);
    if (wanted > kMaxTasks)
        FileGeneralWarning(Concat({"NumThreads is capped at ", IntToString(kMaxTasks),
                                   ": further threads would repeat each other's random numbers."}));
}

/// A count that does not fit is stored as 0. Like any count below 1, only a simulation refuses it.
void LoadTrialCount(const ElementIndex& para, SimulationConfiguration& settings)
{
    // Adding 1.0 makes the sum a double, so it cannot overflow an int, and 2147483648 is exact.
    // The test below is therefore strict: 2147483647 is accepted, 2147483648 becomes 0. A NaN
    // fails the comparison and also becomes 0.
    constexpr double kTooManyTrials = std::numeric_limits<int>::max() + 1.0;
    if (const auto trials = ReadOrWarn<double>(para, "NumTrials",
                                               "Failed to load number of simulations - using default value."))
        settings.numberOfTrials = *trials < kTooManyTrials ? TruncateToInt(*trials) : 0;
}

void LoadOutputChoice(const ElementIndex& para, SimulationConfiguration& settings)
{
    const auto choice = ReadOrWarn<std::string>(para, "ShowDefaultTiming",
                                                "Failed to load output choice - using default value.");
    if (choice && IsYes(*choice))
        settings.AddOutputChoice(Statistic::DefaultTiming);
}

/// A setting may stem from an earlier call, so the deal alone does not tell what the run used.
void LogSettings(const SimulationConfiguration& settings)
{
    const auto date = settings.evaluationDate.year_month_day();
    VKVR_LOG(LM_INFO, "%M %I(%t) Settings: %d trials, %d threads, evaluation date %d-%02d-%02d\n",
             settings.numberOfTrials, settings.threadCount, int{date.year}, int{date.month}, int{date.day});
}

} // namespace

void LoadSimulationParameters(const DOMElement* para)
{
    // Indexed once for all loaders. With a null element no key is found, so each loader warns and
    // the settings stay.
    const ElementIndex keys(para);
    SimulationConfiguration& settings = SimulationConfiguration::instance();
    LoadDealMode(keys, settings);
    LoadEvaluationDate(keys, settings);
    LoadThreadCount(keys, settings);
    LoadTrialCount(keys, settings);
    LoadOutputChoice(keys, settings);
    // Last, after every loader has had its turn, or the log would show values that are then
    // replaced.
    LogSettings(settings);
}

void StampRunParameters(const DOMElement* para)
{
    const ElementIndex keys(para);
    const SimulationConfiguration& settings = SimulationConfiguration::instance();
    // Only stamps that the deal already has are filled in; an absent one stays absent and is no
    // error.
    SetAttributeIfPresent(keys.single("DwellcoreVersion"), "v", settings.GetExternalModelVersion());
    SetAttributeIfPresent(keys.single("ModelVersion"), "v", settings.GetModelVersion());
    SetAttributeIfPresent(keys.single("TimeStamp"), "v", LocalTimeString());
}

} // namespace vkvr
