#pragma once

#include <chrono>

namespace Zemu::Extensions
{

/// A civil date and time without a time zone (read as local time), to the microsecond, years 1 to 9999.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

/// The earliest date, 0001-01-01 00:00:00: the default date of the text parsers.
inline constexpr DateTime MIN_DATE_TIME{std::chrono::local_days{std::chrono::year{1} / 1 / 1}};

} // namespace Zemu::Extensions
