#include "staticanalysis/resi/ResiRecoveryAnalysis.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "staticanalysis/resi/EngineCountries.h"
#include "staticanalysis/resi/InputFile.h"
#include "staticanalysis/resi/ModelConfiguration.h"
#include "staticanalysis/resi/ResultFiles.h"
#include "staticanalysis/resi/TopConfiguration.h"
#include "utils/LookupResult.h"
#include "utils/SimulationConfiguration.h"
#include "utils/Timing.h"

#include <filesystem>

namespace vkvr {
namespace {

template <class Work>
auto InPhase(const char* timingFormat, Work&& work)
{
    const TimedPhase phase(timingFormat);
    return work();
}

void LogNoResults(std::string_view countryCode, const char* cause)
{
    VKVR_LOG(LM_ERROR, "%M %I(%t) No residential recoveries for country %s: %s\n",
             std::string(countryCode).c_str(), cause);
}

} // namespace

ResiRecoveryAnalysis::ResiRecoveryAnalysis(const std::string& basePath, const Elements& assetElements,
                                           std::chrono::milliseconds timeout)
    : folders_(basePath), timeout_(timeout)
{
    folders_.resetResults();
    const auto itemsByCountry = InPhase("%M %I TIMECHECK RMBS Identify Assets : %f\n", [&] {
        return IdentifyResidentialItems(assetElements, uiCltTypeMap);
    });
    for (const EngineCountry& country : kEngineCountries) {
        const TimedPhase phase(country.timingFormat);
        if (const ResidentialItems* items = FindEntry(itemsByCountry, country.code))
            RunCountry(country.code, *items);
    }
}

void ResiRecoveryAnalysis::RunCountry(std::string_view countryCode, const ResidentialItems& items)
{
    try {
        valueItems(countryCode, items);
    } catch (const CountryFailure& failure) {
        LogNoResults(countryCode, failure.what());
    }
}

void ResiRecoveryAnalysis::valueItems(std::string_view countryCode, const ResidentialItems& items)
{
    const TopConfiguration top(folders_, countryCode);
    ModelConfiguration model(folders_.configurationFile(top.GetLocalConfig()), countryCode);
    SimulationConfiguration::instance().externalModelVersion = model.engineVersion();
    model.SetModelRunDate(Today());

    const std::string baseName = InPhase("%M %I TIMECHECK RMBS Write Portfolio : %f\n", [&] {
        return WriteInputFile(folders_, countryCode, items, model.fieldDefaults(),
                              {.lenderLocations = uiCltLocationMap, .regions = resiRegionLocationMap});
    });
    const ResultLayout layout = model.setRunOptions(folders_.resultsPath(), baseName);
    const std::string configurationPath = folders_.resultsFile(Concat({countryCode, "Model_Config", ".xml"}));
    model.saveAs(configurationPath);

    const bool finished =
        runEngine(countryCode, folders_.modelFolder(top.GetEngineFolder()), configurationPath);

    const TimedPhase phase("%M %I TIMECHECK RMBS Read Output : %f\n");
    if (finished)
        ReadResults(folders_, layout, items, results);
}

/// An engine that ends of its own accord has finished its files, whatever its status; one that was stopped
/// may have left them half written.
bool ResiRecoveryAnalysis::runEngine(std::string_view countryCode, const std::string& modelFolder,
                                     const std::string& configurationPath) const
{
    const std::string executable = modelFolder + NativePath("\\DwellcoreEngine.exe");
    const std::string logPath = folders_.resultsFile(Concat({"log", ".csv"}));
    std::filesystem::remove(logPath);

    const ProcessResult outcome = InPhase("%M %I TIMECHECK RMBS Run Model : %f\n", [&] {
        return RunProcess(timeout_, executable, {configurationPath, logPath}, modelFolder);
    });
    const std::string report = Concat({"the recovery engine '", executable, "' ", outcome.describe()});
    if (!outcome.exited())
        LogNoResults(countryCode, report.c_str());
    else if (!outcome.succeeded())
        VKVR_LOG(LM_ERROR, "%M %I(%t) The residential recoveries for country %s may be incomplete: %s\n",
                 std::string(countryCode).c_str(), report.c_str());
    return outcome.exited();
}

} // namespace vkvr
