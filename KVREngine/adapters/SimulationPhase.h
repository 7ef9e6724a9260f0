#pragma once

#include "VireoKVR.h"
#include "adapters/output/CashflowInputs.h"
#include "adapters/output/ResultSections.h"
#include "simulation/LocalSimulationManager.h"

namespace vkvr {

/// To be taken while the portfolio still holds its defaulted assets.
ForeclosedAssets ForeclosedAssetsOf(const Portfolio& portfolio);

/// The simulation of one run and the writing of its results. It takes what it needs of the portfolio when it
/// is made, so the portfolio's memory can be given back before the trials begin.
class SimulationPhase {
public:
    SimulationPhase(const Handle<Portfolio>& portfolio, const ForeclosedAssets& foreclosed,
                    VKVR_ProgressCallback progress);

    /// Fills the sections, and returns the run's lines of the CSV summary.
    std::string runAndWrite(const ResultSections& sections, std::string_view inputName);

private:
    Handle<SimulationResultSet> run();

    ForeclosedAssets foreclosed_;
    SimulatedAssets simulated_;
    std::optional<CashflowProfile> cashflowProfile_;
    LocalSimulationManager manager_;
};

} // namespace vkvr
