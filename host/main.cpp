#include "ExitStatus.h"
#include "Interrupt.h"
#include "LogMessages.h"
#include "Options.h"
#include "Progress.h"
#include "RiskMeasures.h"
#include "RunFolder.h"

#include <VireoKVR.h>

#include <iostream>

namespace vireo {
namespace {

namespace fs = std::filesystem;

/// True when the output was written.
bool CallLibrary(const Options& options, const RunFolder& folder)
{
    std::string texts[] = {"", folder.dealName(), fs::path(options.output).replace_extension().string()};
    char* dir = texts[0].data();
    char* input = texts[1].data();
    char* output = texts[2].data();

    if (options.command == Command::Interpolate)
        return VKVR_InterpolateResults(&dir, &input, &output, options.runFirst, options.warfs.data(),
                                       static_cast<int>(options.warfs.size()), options.warrs.data(),
                                       static_cast<int>(options.warrs.size()), progress::Report);
    if (options.command == Command::Stats)
        (options.projectFinance ? VKVRPF_CalculateStats : VKVR_CalculateStats)(&dir, &input, &output,
                                                                               nullptr);
    else if (options.projectFinance)
        VKVRPF_RunSimulation(&dir, &input, &output, progress::Report);
    else
        return VKVR_RunSimulation(&dir, &input, &output, progress::Report);
    // These exports return nothing, and the log may be switched off.
    return folder.summary().has_value();
}

/// Relative to the working directory if it lies below it.
std::string Shown(const fs::path& path)
{
    const fs::path relative = fs::proximate(path);
    return (*relative.begin() == ".." ? path : relative).string();
}

struct Outcome {
    bool succeeded = false;
    std::string log;
    std::string summary;
    fs::path logFile;
};

Outcome RunDeal(const Options& options)
{
    const RunFolder folder(options.home, options.deal);
    const bool succeeded = CallLibrary(options, folder);
    progress::EraseBar();
    // The library has written its output in one step. A second Ctrl-C from here on waits until the log and
    // the summary are in place, so that neither is left half-written.
    const interrupt::Shield whole;
    Outcome outcome{
        .succeeded = succeeded, .log = folder.log(), .summary = folder.summary().value_or(""), .logFile = {}};
    if (!succeeded)
        PrintErrors(std::cerr, outcome.log);
    outcome.logFile = folder.deliverTo(options.output.parent_path());
    return outcome;
}

/// Once the working directory is the caller's again.
int Report(const Options& options, const Outcome& outcome)
{
    if (outcome.succeeded) {
        PrintRiskMeasures(std::cout, outcome.summary);
        std::cout << "Results: " << Shown(options.output) << "\nLog:     " << Shown(outcome.logFile) << '\n';
        PrintNotices(std::cerr, outcome.log, Shown(outcome.logFile));
    } else if (fs::is_empty(outcome.logFile)) {
        std::cerr << "vireo: the run failed and logged nothing; unset VKVR_LOGGING to see why\n";
    } else {
        std::cerr << "vireo: the run failed; its log is " << Shown(outcome.logFile) << '\n';
    }

    if (outcome.succeeded && progress::WasCancelled())
        std::cerr << "vireo: interrupted; the results are partial, from the trials done so far\n";
    std::cout.flush();
    if (interrupt::Requested())
        return kInterrupted;
    return outcome.succeeded ? kSuccess : kFailure;
}

int Execute(const Options& options)
{
    interrupt::Catch();
    const Outcome outcome = RunDeal(options);
    // A second Ctrl-C lets the report come out whole.
    const interrupt::Shield whole;
    return Report(options, outcome);
}

} // namespace
} // namespace vireo

int main(int argc, char** argv)
{
    try {
        const auto request = vireo::ParseCommandLine(argc, argv);
        const auto* options = std::get_if<vireo::Options>(&request);
        return options != nullptr ? vireo::Execute(*options) : std::get<int>(request);
    } catch (const std::exception& failure) {
        std::cerr << "vireo: " << failure.what() << '\n';
        return vireo::kFailure;
    }
}
