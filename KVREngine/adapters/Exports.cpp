/*
 * The functions that the host calls. Each one only chooses a run mode and the work to do, then
 * hands over to ServeCall, which sets up the call, turns the raw arguments into DealFiles and
 * keeps exceptions from reaching the host. The four run exports share ServeRun and differ in mode
 * and kind; interpolation supplies work of its own.
 */
#include "VireoKVR.h"

#include "adapters/GenericXML_Adapter.h"
#include "adapters/HostCall.h"
#include "adapters/interpolation/ResultsInterpolation.h"

using namespace vkvr;

namespace {

bool ServeRun(RunMode mode, RunKind kind, char** dir, char** inputName, char** outputName,
              VKVR_ProgressCallback progress)
{
    // Capturing by reference is fine here, because ServeCall has finished with the work by the
    // time it returns.
    return ServeCall(mode, dir, inputName, outputName,
                     [&](const DealFiles& files) { return RunAdapter(files, kind, progress); });
}

} // namespace

bool VKVR_RunSimulation(char** dir, char** inputName, char** outputName, VKVR_ProgressCallback progress)
{
    return ServeRun(RunMode::Normal, RunKind::Full, dir, inputName, outputName, progress);
}

void VKVR_CalculateStats(char** dir, char** inputName, char** outputName, VKVR_ProgressCallback progress)
{
    // The outcome is dropped, as the export returns nothing; a failure shows only in the log.
    ServeRun(RunMode::Normal, RunKind::StatisticsOnly, dir, inputName, outputName, progress);
}

void VKVRPF_RunSimulation(char** dir, char** inputName, char** outputName, VKVR_ProgressCallback progress)
{
    ServeRun(RunMode::ProjectFinance, RunKind::Full, dir, inputName, outputName, progress);
}

void VKVRPF_CalculateStats(char** dir, char** inputName, char** outputName, VKVR_ProgressCallback progress)
{
    ServeRun(RunMode::ProjectFinance, RunKind::StatisticsOnly, dir, inputName, outputName, progress);
}

bool VKVR_InterpolateResults(char** dir, char** inputName, char** outputName, bool runFirst,
                             const double* warfs, int warfCount, const double* warrs, int warrCount,
                             VKVR_ProgressCallback progress)
{
    const InterpolationRequest request{
        .runFirst = runFirst, .warfs = {warfs, warfCount}, .warrs = {warrs, warrCount}};
    return ServeCall(RunMode::Normal, dir, inputName, outputName,
                     [&](const DealFiles& files) { return InterpolateResults(files, request, progress); });
}
