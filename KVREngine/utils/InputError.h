#pragma once

#include <stdexcept>

namespace vkvr {

/// Input that ends the run at once. Its text goes to the log, so it says what is wrong and where.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace vkvr
