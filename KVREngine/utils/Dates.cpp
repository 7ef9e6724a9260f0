/*
 * Wraps Boost's calendar dates and the C time functions for parsing, counting months and printing
 * the local time.
 */
#include "utils/Dates.h"

#include "platform/ClassicLocale.h"
#include "utils/InputError.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Timing.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/gregorian/parsers.hpp>

#include <array>

namespace vkvr {

Date Today()
{
    return boost::gregorian::day_clock::local_day();
}

Date ParseDate(std::string_view key, const std::string& text)
{
    try {
        return boost::gregorian::from_string(text);
    } catch (const std::exception& failure) {
        // Boost's own exceptions do not say which input was at fault, so they are replaced by one
        // that does.
        throw InputError(Concat({key, " '", text, "' is not a year-month-day date (", failure.what(), ")"}));
    }
}

int MonthsBetween(const Date& later, const Date& earlier)
{
    constexpr double kMonthsPerDay = 12.0 / 365.25;
    if (!(earlier < later))
        return 0;
    // 15 days give 0.49 and so 0 months, 16 days give 0.53 and so 1, and 365 days give 11.99 and
    // so 12.
    return RoundToInt(static_cast<double>((later - earlier).days()) * kMonthsPerDay);
}

std::string LocalTimeString()
{
    const std::time_t now = CurrentTime();
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        throw std::runtime_error("could not convert calendar time to local time");

    // The month name of %b depends on the locale, so this object must exist before strftime runs.
    const ClassicLocale englishMonths;
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%d-%b-%Y %T", &local)};
}

} // namespace vkvr
