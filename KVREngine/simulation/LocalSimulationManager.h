#pragma once

#include "VireoKVR.h"
#include "datamodel/Portfolio.h"
#include "simulation/SimulationManager.h"
#include "simulation/SimulationTask.h"

#include <mutex>

namespace vkvr {

using ProgressCallback = VKVR_ProgressCallback;

/// Splits the trials over threads of this process. Task k always draws from the same random stream, and the
/// results are merged in task order, so the same deal and thread count give the same numbers every time.
///
/// Whatever goes wrong is thrown, by the constructor or by run, and no thread is then left running.
class LocalSimulationManager final : public SimulationManager, private TaskObserver {
public:
    /// Makes the tasks that the run settings ask for. Each has a copy of the portfolio, which is not needed
    /// afterwards. A null callback means no reports.
    LocalSimulationManager(ProgressCallback progress, const Handle<Portfolio>& portfolio);

    Handle<SimulationResultSet> run() override;

private:
    void createTasks(int count, Portfolio& portfolio);
    void runTasks();
    Handle<SimulationResultSet> collectResults();

    void update(const std::string& taskName, int trialsDone) override;
    void taskFailed() noexcept override { cancelTasks(); }
    bool hostWantsMore(int percent) const;
    void cancelTasks();

    ProgressCallback progress_;
    int trials_;
    std::vector<Handle<SimulationTask>> tasks_;

    /// Guards what follows, and keeps the calls of the callback apart.
    std::mutex lock_;
    NameMap<int> trialsDoneByTask_;
    bool reported_ = false;
};

} // namespace vkvr
