#pragma once

#include <boost/date_time/gregorian/greg_date.hpp>

#include <string>
#include <string_view>

namespace vkvr {

using Date = boost::gregorian::date;

/// The local date.
Date Today();

/// Year, month and day, separated by a comma, hyphen, full stop, blank or slash. Throws an InputError that
/// names the key and the text.
Date ParseDate(std::string_view key, const std::string& text);

/// Whole months of 365.25 / 12 days, to the nearest; 0 unless `later` is after `earlier`.
int MonthsBetween(const Date& later, const Date& earlier);

/// The local time, as in 18-Dec-2026 03:30:05.
std::string LocalTimeString();

} // namespace vkvr
