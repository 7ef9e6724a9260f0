#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vkvr {

/// Names that tell the tasks of one run apart in the log.
class TaskNames {
public:
    TaskNames();

    /// A name at random, each only once; empty when none is left.
    std::string pickTaskName();

private:
    std::vector<std::string_view> unused_;
};

} // namespace vkvr
