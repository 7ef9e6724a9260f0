/*
 * Runs one simulation over several tasks and merges what they produce. The constructor settles the
 * thread count and builds every task, so bad settings throw before any thread starts. Then run
 * observes the tasks, starts them, waits for them and merges their results in task order.
 * Meanwhile their progress reports arrive in update, which adds them up under a lock and cancels
 * all tasks when the host's callback declines to go on.
 */
#include "simulation/LocalSimulationManager.h"

#include "simulation/TaskNames.h"
#include "utils/InputError.h"
#include "utils/Numbers.h"
#include "utils/Timing.h"
#include "validation/ValidationManager.h"

#include <ace/OS_NS_unistd.h>

#include <cstdlib>

namespace vkvr {
namespace {

constexpr int kObserverId = 1;

int RequestedThreads()
{
    const auto processors = static_cast<int>(ACE_OS::num_processors());
    VKVR_LOG(LM_DEBUG, "%M %I(%t) found %d processors\n", processors);
    // A configured 0 means no choice was made; then the environment variable decides, and without
    // it the processor count. A variable that yields no number becomes 0, which ThreadCount
    // rejects.
    if (const int configured = SimulationConfiguration::instance().threadCount; configured != 0)
        return configured;
    const char* variable = std::getenv("POC_NTHREADS");
    return variable != nullptr ? ParseLeadingInt(variable).value_or(0) : processors;
}

int ThreadCount()
{
    const int requested = RequestedThreads();
    if (requested < 1)
        throw InputError("a simulation needs at least 1 thread, not " + IntToString(requested));
    if (requested > kMaxTasks)
        VKVR_LOG(LM_WARNING, "%M %I(%t) %d threads were asked for; using %d\n", requested, kMaxTasks);
    const int count = std::min(requested, kMaxTasks);
    VKVR_LOG(LM_INFO, "%M %I(%t) Processing with %d SimulationTask threads\n", count);
    return count;
}

} // namespace

LocalSimulationManager::LocalSimulationManager(ProgressCallback progress, const Handle<Portfolio>& portfolio)
    : TaskObserver(kObserverId), progress_(progress),
      trials_(SimulationConfiguration::instance().numberOfTrials)
{
    if (trials_ < 1)
        throw InputError("\"NumTrials\" must be a whole number from 1 to 2147483647");
    const int threads = ThreadCount();
    RNG_Manager::instance().resetStockSeeds();
    createTasks(threads, *portfolio);
}

void LocalSimulationManager::createTasks(int count, Portfolio& portfolio)
{
    const TimedPhase phase("%M %I TIMECHECK Create Simulation Tasks : %f\n");
    TaskNames names;
    for (int index = 0; index < count; ++index) {
        // The last task takes what the division leaves: 10 trials over 4 tasks give 2, 2, 2 and 4,
        // while 3 over 8 give seven tasks none and the last all 3.
        const int remainder = index == count - 1 ? trials_ % count : 0;
        tasks_.push_back(MakeHandle<SimulationTask>(
            trials_ / count + remainder, portfolio.createPortfolioInternal(), names.pickTaskName()));
        // Errors filed during setup need not throw by themselves, so the state is checked after
        // each task.
        if (!ValidationManager::instance().IsValid())
            throw InputError("an error was found while the simulation was set up; see the lines above");
    }
}

Handle<SimulationResultSet> LocalSimulationManager::run()
{
    for (const auto& task : tasks_)
        task->addObserver(*this);

    VKVR_LOG(LM_INFO, "%M + + + + + + + + + + STARTING SIMULATION + + + + + + + + + +\n");
    FlushLog();
    const Stopwatch watch;
    runTasks();
    const double seconds = watch.seconds();
    VKVR_LOG(LM_INFO, "%M + + + + + + + + + + SIMULATION COMPLETE + + + + + + + + + +\n");

    for (const auto& task : tasks_)
        task->removeObserver(kObserverId);
    LogDuration("%M %ITotal thread execution time : %f\n", seconds);
    return collectResults();
}

/// Waits task by task: the thread manager would wait for the host's own ACE threads as well.
void LocalSimulationManager::runTasks()
{
    // Counts the tasks whose start returned. The lambda reads it by reference: if the third start
    // throws, it waits for the first two alone.
    std::size_t started = 0;
    const auto waitForStarted = [&] {
        for (const auto& task : std::span(tasks_).first(started))
            task->wait();
    };
    try {
        for (; started < tasks_.size(); ++started)
            tasks_[started]->start();
    } catch (...) {
        // Cancelled before the wait, which would otherwise last until the started tasks had played
        // all their trials.
        cancelTasks();
        waitForStarted();
        throw;
    }
    waitForStarted();
}

Handle<SimulationResultSet> LocalSimulationManager::collectResults()
{
    const TimedPhase phase("%M %I TIMECHECK Get Simulation Results : %f\n");
    const auto merged = MakeHandle<SimulationResultSet>();
    for (const auto& task : tasks_)
        merged->mergeFrom(task->results());
    // Only the constructor fills this list, so a manager is good for one run.
    tasks_.clear();
    merged->print();
    return merged;
}

void LocalSimulationManager::update(const std::string& taskName, int trialsDone)
{
    const std::scoped_lock lock(lock_);
    // A report carries the task's total so far and replaces its last one: 100 and then 200 count
    // as 200.
    trialsDoneByTask_[taskName] = trialsDone;
    int done = 0;
    for (const auto& [name, trials] : trialsDoneByTask_)
        done += trials;

    // The floating-point product cannot overflow as an int would. With 1000 trials, 5 done give 0
    // percent and 50 give 5. The first report passes even at 0; later ones are dropped until 1
    // percent is reached.
    const int percent = TruncateToInt(done * 100.0 / trials_);
    if (percent == 0 && reported_)
        return;
    reported_ = true;
    if (hostWantsMore(percent)) {
        VKVR_LOG(LM_DEBUG, "%M %I(%s) %d trials complete, %d%% overall\n", taskName.c_str(), trialsDone,
                 percent);
    } else {
        VKVR_LOG(LM_INFO, "%M %I (%t) Run cancelled - need to cancel all tasks\n");
        cancelTasks();
    }
}

// Called with lock_ held, so a slow callback delays the other tasks' reports. Whatever it throws
// is rethrown as a runtime_error that names the callback as the source.
bool LocalSimulationManager::hostWantsMore(int percent) const
{
    try {
        return progress_ == nullptr || progress_(percent);
    } catch (const std::exception& exception) {
        throw std::runtime_error(std::string("the progress callback threw an exception: ") +
                                 exception.what());
    } catch (...) {
        throw std::runtime_error("the progress callback threw an exception");
    }
}

// Needs no lock, as the list stays unchanged while tasks run. It does not wait; runTasks does
// that.
void LocalSimulationManager::cancelTasks()
{
    for (const auto& task : tasks_)
        task->cancel();
}

} // namespace vkvr
