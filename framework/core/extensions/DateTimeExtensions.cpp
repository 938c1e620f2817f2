/*
 * Turns dates and spans into text, counts ages in whole years and reads the local clock.
 * CalculateAge falls back on Now, which passes the system clock's instant through ToLocalTime.
 * Unit words are looked up anew on each call.
 */
#include "framework/core/extensions/DateTimeExtensions.h"

#include "framework/core/extensions/InvariantText.h"
#include "framework/core/localization/Loca.h"

#include "engine/text/Format.h"

#include <ctime>

namespace Zemu::Extensions
{
namespace
{

using namespace std::chrono;

constexpr double DAYS_PER_YEAR = 365;

std::string LocalizedWord(const char* key)
{
    // A key without a text gives an empty word, so the span's text then ends in the blank after
    // the number.
    return Localization::Loca::Get(key).value_or("");
}

} // namespace

std::string DateTimeExtensions::ToFormattedYearString(const DateTime& t)
{
    year_month_day date{floor<days>(t)};
    if (static_cast<int>(date.year()) < 2)
        return InvariantText::FormatShortDate(t);
    return std::to_string(static_cast<unsigned>(date.month()));
}

std::string DateTimeExtensions::ToFormattedTimeSpan(duration<double> t)
{
    double totalDays = duration<double, days::period>(t).count();
    if (totalDays > DAYS_PER_YEAR)
        return Engine::Format("{0:N1} {1}", totalDays / DAYS_PER_YEAR,
                              LocalizedWord("DateTimeExtension_years"));
    return Engine::Format("{0} {1}", totalDays, LocalizedWord("DateTimeExtension_days"));
}

int DateTimeExtensions::CalculateAge(const DateTime& birthDate, std::optional<DateTime> measurementDate)
{
    year_month_day birth{floor<days>(birthDate)};
    year_month_day measured{floor<days>(measurementDate.value_or(Now()))};
    int age = static_cast<int>(measured.year()) - static_cast<int>(birth.year());
    // The year difference is one too high until the birthday is reached: 2000-06-15 to 2020-06-14
    // gives 20 - 1 = 19. Someone born on 29 February turns older on 1 March in common years.
    bool beforeBirthday = measured.month() < birth.month() ||
                          (measured.month() == birth.month() && measured.day() < birth.day());
    return beforeBirthday ? age - 1 : age;
}

DateTime DateTimeExtensions::Now()
{
    return ToLocalTime(floor<microseconds>(system_clock::now()));
}

DateTime DateTimeExtensions::ToLocalTime(sys_time<microseconds> instant)
{
    // time_t is converted in whole seconds here, so the fraction is split off and added back at
    // the end; floor keeps it non-negative before 1970 too.
    sys_seconds whole = floor<seconds>(instant);
    std::time_t stamp = system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&stamp, &local);
    local_seconds civil = local_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday) +
                          hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
    return civil + (instant - whole);
}

} // namespace Zemu::Extensions
