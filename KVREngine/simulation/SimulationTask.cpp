/*
 * Runs a share of the trials on an ACE thread and leaves one result per statistic behind. The
 * constructor builds the metric and then the components; start launches svc, which calls simulate,
 * and that drives each trial through the component hooks and the metric. Observers are called from
 * the task's own thread, which walks the map without a lock, so they must be added and removed
 * while it is not running. An exception is kept in failure_ until results reports its text to the
 * caller.
 */
#include "simulation/SimulationTask.h"

#include "SimComponents/ConvergenceAnalysis.h"
#include "SimComponents/DefaultTimingDistributionStat.h"
#include "SimComponents/NumerOfDefaultsDistribution.h"
#include "utils/InputError.h"
#include "validation/ValidationManager.h"

#include <system_error>

namespace vkvr {
namespace {

constexpr int kReportsPerTask = 100;
constexpr int kOnlyPeriod = 0;

/// Logs the end of a task's thread. It is a scope on that thread, because ACE's own exit hooks run too late
/// for their lines to reach the log, or not at all.
class SimulationTaskExithandler {
public:
    explicit SimulationTaskExithandler(const std::string& name) : name_(name) {}
    ~SimulationTaskExithandler() { VKVR_LOG(LM_DEBUG, "%M %I(%s) is exiting\n", name_.c_str()); }
    SimulationTaskExithandler(const SimulationTaskExithandler&) = delete;
    SimulationTaskExithandler& operator=(const SimulationTaskExithandler&) = delete;

private:
    // A reference rather than a copy, so that the exit line shows the name that simulate makes up
    // after this object was built.
    const std::string& name_;
};

Handle<DefaultMetric> CreateMetric(const PortfolioInternal& portfolio)
{
    const SimulationConfiguration& settings = SimulationConfiguration::instance();
    if (settings.defaultMetricKind != DefaultMetricKind::SinglePeriod) {
        FileGeneralError("Failed to create default metric");
        throw InputError("the run settings name an unknown default metric");
    }
    return CreateSinglePeriodDefaultMetric(settings.correlationKind, portfolio);
}

std::string TextOf(const std::exception_ptr& failure)
{
    // An exception_ptr gives no direct access to its object, so it is thrown again and caught by
    // type. The pointer must not be null.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

} // namespace

SimulationTask::SimulationTask(int trials, const Handle<PortfolioInternal>& portfolio, std::string name)
    : trials_(trials), name_(std::move(name)), portfolio_(portfolio), metric_(CreateMetric(*portfolio))
{
    addComponents();
}

template <class Component, class... Arguments>
const Component& SimulationTask::addComponent(const Arguments&... arguments)
{
    components_.push_back(MakeHandle<Component, SimulationComponent>(*portfolio_, *metric_, arguments...));
    return static_cast<const Component&>(*components_.back());
}

// The order of the calls fixes the order of the results, which SimulationResultSet::mergeFrom
// relies on, and the order in which the hooks run. ConvergenceAnalysis is handed the loss
// statistic, so it is added only together with it and after it; a request for convergence without
// losses adds nothing.
void SimulationTask::addComponents()
{
    const std::set<Statistic>& wanted = SimulationConfiguration::instance().GetStatistics();
    if (wanted.contains(Statistic::Loss)) {
        const auto& losses = addComponent<LossStat>();
        addComponent<NumerOfDefaultsDistribution>();
        if (wanted.contains(Statistic::Convergence))
            addComponent<ConvergenceAnalysis>(losses, ConvergenceAnalysis::kConfiguredInterval);
    }
    if (wanted.contains(Statistic::DefaultTiming))
        addComponent<DefaultTimingDistributionStat>();
}

void SimulationTask::addObserver(TaskObserver& observer)
{
    const bool isNew = observers_.insert_or_assign(observer.id(), &observer).second;
    VKVR_LOG(LM_DEBUG, isNew ? "%M %I(%s) adding observer id: %d\n" : "%M %I(%s) updating observer id: %d\n",
             name_.c_str(), observer.id());
    // Integer division: 50000 trials give an interval of 500, while 99 trials give 0, which report
    // treats as a case of its own.
    reportInterval_ = trials_ / kReportsPerTask;
    VKVR_LOG(LM_DEBUG, "%M %I(%s) Updating observers every %d trials.\n", name_.c_str(), reportInterval_);
}

void SimulationTask::removeObserver(int id)
{
    if (observers_.erase(id) > 0)
        VKVR_LOG(LM_DEBUG, "%M %I(%s) removing observer id: %d\n", name_.c_str(), id);
}

void SimulationTask::start()
{
    if (activate(THR_NEW_LWP | THR_JOINABLE | THR_INHERIT_SCHED) == -1)
        throw std::system_error(errno, std::generic_category(), "a simulation thread cannot be started");
    // Lets simulate pass its wait. When activate fails, the throw above comes first, but then
    // there is no thread waiting either.
    activated_.store(true, std::memory_order_release);
    activated_.notify_one();
}

const SimulationResultSet& SimulationTask::results() const
{
    if (failure_)
        throw std::runtime_error("the simulation task '" + name_ + "' failed: " + TextOf(failure_));
    return results_;
}

int SimulationTask::svc()
{
    // Declared before the try block so that it is destroyed last, after a failure has been stored
    // and the observers have been told.
    const SimulationTaskExithandler exitHandler(name_);
    try {
        simulate();
    } catch (...) {
        failure_ = std::current_exception();
        for (const auto& [id, observer] : observers_)
            observer->taskFailed();
    }
    return 0;
}

void SimulationTask::simulate()
{
    // The thread may run before activate has stored its group, which would name the task after group -1.
    activated_.wait(false, std::memory_order_acquire);
    if (name_.empty())
        name_ = "SimulationTask_" + IntToString(grp_id());
    VKVR_LOG(LM_INFO, "%M %I(%t) starting SimulationTask '%s' for %d trials.\n", name_.c_str(), trials_);

    tellComponents(&SimulationComponent::preSimulation);
    runTrials();
    VKVR_LOG(LM_DEBUG, "%M %I(%t) postSimulation.\n");
    tellComponents(&SimulationComponent::postSimulation);

    VKVR_LOG(LM_DEBUG, "%M %I(%t) accumulate.\n");
    // In the order of components_, so that the same position means the same statistic in each task
    // built from the same settings.
    for (const auto& component : components_)
        results_.add(component->accumulate());
}

// The cancellation is checked only after a trial has been completed and reported, so a task with
// at least one trial does that one even if cancel came before start.
void SimulationTask::runTrials()
{
    // Read once to keep the check in the loop cheap; switching debug logging on during the run
    // does not bring these lines out.
    const bool tracing = IsLogEnabled(LM_DEBUG);
    for (int trial = 0; trial < trials_; ++trial) {
        const auto trace = [tracing, trial](const char* format) {
            if (tracing) [[unlikely]]
                VKVR_LOG(LM_DEBUG, format, trial);
        };
        trace("%M %I(%t) preTrial - simulation number %d.\n");
        tellComponents(&SimulationComponent::preTrial, trial);
        trace("%M %I(%t) prePeriod - simulation number %d.\n");
        tellComponents(&SimulationComponent::prePeriod, trial, kOnlyPeriod);
        trace("%M %I(%t) DetermineRatings - simulation number %d.\n");
        metric_->DetermineRatings(kOnlyPeriod);
        trace("%M %I(%t) postPeriod - simulation number %d.\n");
        tellComponents(&SimulationComponent::postPeriod, trial, kOnlyPeriod);
        trace("%M %I(%t) postTrial - simulation number %d.\n");
        tellComponents(&SimulationComponent::postTrial, trial);
        trace("%M %I(%t) UpdateObservers - simulation number %d.\n");
        report(trial);
        trace("%M %I(%t) cancellationPending - simulation number %d.\n");
        // Relaxed order is enough because the flag announces no other data; seeing it late only
        // costs further trials.
        if (cancelRequested_.load(std::memory_order_relaxed))
            break;
        trace("%M %I(%t) loop - simulation number %d.\n");
    }
}

// With 1000 trials the interval is 10, and the observers hear 1, 11, 21 and so on up to 991. With
// 50 trials the interval is 0, and they hear 2, 3 and so on up to 50.
void SimulationTask::report(int trial)
{
    const bool isDue = reportInterval_ > 0 ? trial % reportInterval_ == 0 : trial > 0;
    if (isDue)
        for (const auto& [id, observer] : observers_)
            observer->update(name_, trial + 1);
}

} // namespace vkvr
