#pragma once

#include "framework/core/extensions/DateTime.h"

#include <chrono>
#include <optional>
#include <string>

namespace Zemu::Extensions
{

/// Texts of dates and time spans, ages, and the local clock.
struct DateTimeExtensions
{
    // Texts
    /// The short date ("MM/dd/yyyy") for a time before year 2, otherwise the number of its month ("7").
    static std::string ToFormattedYearString(const DateTime& t);
    /// Over 365 days: the years with one decimal and the localized word for years ("2.0 years"); otherwise
    /// the days in their plain number text and the localized word for days ("1.5 days").
    static std::string ToFormattedTimeSpan(std::chrono::duration<double> t);

    // Ages
    /// Whole years from birthDate to measurementDate (the current local time when none is given).
    static int CalculateAge(const DateTime& birthDate,
                            std::optional<DateTime> measurementDate = std::nullopt);

    // Local time
    /// The current local date and time.
    static DateTime Now();
    /// A universal instant as local date and time.
    static DateTime ToLocalTime(std::chrono::sys_time<std::chrono::microseconds> instant);
};

} // namespace Zemu::Extensions
