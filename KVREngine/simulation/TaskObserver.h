#pragma once

#include <string>

namespace vkvr {

/// Hears from the tasks, on their own threads.
class TaskObserver {
public:
    explicit TaskObserver(int id) : id_(id) {}

    int id() const { return id_; }

    /// An exception from here fails the task.
    virtual void update(const std::string& taskName, int trialsDone) = 0;

    /// A task has ended without results.
    virtual void taskFailed() noexcept = 0;

protected:
    ~TaskObserver() = default;

private:
    int id_;
};

} // namespace vkvr
