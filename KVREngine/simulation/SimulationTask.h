#pragma once

#include "simulation/DefaultMetric.h"
#include "simulation/SimulationResultSet.h"
#include "simulation/TaskObserver.h"

#include <ace/Task.h>

#include <atomic>
#include <exception>
#include <map>

namespace vkvr {

/// Runs a share of the trials on a thread of its own, with its own portfolio, generator and statistics. While
/// that thread runs, others may only call cancel.
class alignas(kCacheLine) SimulationTask final : public ACE_Task_Base {
public:
    /// Builds the statistics that the run settings ask for. A task without a name makes one up when it
    /// starts.
    SimulationTask(int trials, const Handle<PortfolioInternal>& portfolio, std::string name);

    void addObserver(TaskObserver& observer);
    void removeObserver(int id);

    /// Throws when the system gives no thread. Once it has returned, wait must be called.
    void start();

    /// The trial in progress becomes the last. It still counts.
    void cancel() { cancelRequested_.store(true, std::memory_order_relaxed); }

    /// Once the thread has ended. Throws, with the cause, when the task failed.
    const SimulationResultSet& results() const;

private:
    template <class Component, class... Arguments>
    const Component& addComponent(const Arguments&... arguments);
    void addComponents();

    int svc() override;
    void simulate();
    void runTrials();
    void report(int trial);

    template <class... Arguments>
    void tellComponents(void (SimulationComponent::*hook)(Arguments...), Arguments... arguments)
    {
        for (const auto& component : components_)
            (component.get()->*hook)(arguments...);
    }

    int trials_;
    std::string name_;
    Handle<PortfolioInternal> portfolio_;
    Handle<DefaultMetric> metric_;
    std::vector<Handle<SimulationComponent>> components_;

    std::map<int, TaskObserver*> observers_;
    /// Trials between two reports; 0 when there are too few to count in percent.
    int reportInterval_ = 0;
    std::atomic<bool> cancelRequested_{false};
    /// Set once activate has returned, which is when ACE has stored the task's thread group.
    std::atomic<bool> activated_{false};

    SimulationResultSet results_;
    std::exception_ptr failure_;
};

} // namespace vkvr
