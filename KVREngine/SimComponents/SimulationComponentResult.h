#pragma once

#include "platform/Log.h"
#include "utils/Handle.h"

#include <typeinfo>

namespace vkvr {

/// What one statistic found, in one task or, once merged, in all of them.
class SimulationComponentResult {
public:
    virtual ~SimulationComponentResult() = default;

    /// Takes in another task's result. Throws std::bad_cast for a result of another class.
    virtual SimulationComponentResult& merge(const SimulationComponentResult& other) = 0;

    /// Writes the result to the log.
    virtual void print() const = 0;

    virtual Handle<SimulationComponentResult> clone() const = 0;

    bool operator==(const SimulationComponentResult& other) const { return equals(other); }

protected:
    virtual bool equals(const SimulationComponentResult& other) const = 0;

    static void logUnexpectedType(ACE_Log_Priority priority)
    {
        VKVR_LOG(priority, "%M %I(%t) Unexpected SimulationComponentResult type: %s\n",
                 std::bad_cast().what());
    }

    /// Logs and throws std::bad_cast unless the result is of that class.
    template <class Result>
    static const Result& as(const SimulationComponentResult& result)
    {
        if (const auto* same = dynamic_cast<const Result*>(&result))
            return *same;
        logUnexpectedType(LM_ERROR);
        throw std::bad_cast();
    }
};

} // namespace vkvr
