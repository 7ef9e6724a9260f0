#pragma once

#include <string_view>

namespace vkvr {

/// Reports the exception being handled: on standard output, and with its text in the log, as a failure of the
/// activity ("reading the deal").
void ReportCurrentException(std::string_view activity) noexcept;

/// Does the work and returns its result. After an exception, reports it and returns false, null or zero.
template <class Work>
auto Guarded(std::string_view activity, Work&& work) noexcept -> decltype(work())
{
    try {
        return work();
    } catch (...) {
        ReportCurrentException(activity);
        return {};
    }
}

} // namespace vkvr
