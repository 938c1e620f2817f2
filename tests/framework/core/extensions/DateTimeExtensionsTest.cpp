/*
 * Checks the texts for time spans and years, the age calculation and the conversion to local time.
 * Span texts depend on whether a Loca is alive, so the test that needs one creates it in an inner
 * block and ends it there. Ages are checked against fixed dates and then against today's date.
 */
#include "framework/core/extensions/DateTimeExtensions.h"

#include "framework/core/localization/Loca.h"
#include "framework/core/singletons/XSingletonActivator.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "support/TempFolder.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace Zemu::Extensions;
using namespace std::chrono;

namespace
{

// Gives midnight at the start of the day in local time, so that callers can add hours to reach a
// later moment of the same day.
DateTime Date(int y, unsigned m, unsigned d)
{
    return DateTime(local_days(year(y) / month(m) / day(d)));
}

TEST(DateTimeExtensions, TimeSpansReadAsDaysUpToAYearThenAsYears)
{
    // Without a live Loca the localized words are empty.
    EXPECT_EQ(DateTimeExtensions::ToFormattedTimeSpan(days(730)), "2.0 ");
    // 36 / 24 = 1.5 days. The blank before the missing word remains in the text.
    EXPECT_EQ(DateTimeExtensions::ToFormattedTimeSpan(hours(36)), "1.5 ");
    EXPECT_EQ(DateTimeExtensions::ToFormattedTimeSpan(days(365)), "365 ");
    // Exactly 365 days still read as days; 366.5 are past the limit and read as one year with one
    // decimal.
    EXPECT_EQ(DateTimeExtensions::ToFormattedTimeSpan(days(366) + hours(12)), "1.0 ");
}

TEST(DateTimeExtensions, TimeSpansUseTheLocalizedWords)
{
    Support::TempFolder folder{"dates"};
    Engine::AssetFolders::SetRoot(folder.Path().string());
    {
        // Closing this block ends the runtime, and the Loca in it, before the asset root is reset.
        Engine::LogCapture capture;
        Engine::Runtime runtime;
        Engine::SceneObject::Create("Registry")
            ->AddComponent<Zemu::XSingletonActivator>()
            ->SetPrintDebug(false);
        Engine::SceneObject::Create("Loca")->AddComponent<Zemu::Localization::Loca>();
        // Before a language has been read every key reads as itself.
        EXPECT_EQ(DateTimeExtensions::ToFormattedTimeSpan(days(730)), "2.0 DateTimeExtension_years");
        EXPECT_EQ(DateTimeExtensions::ToFormattedTimeSpan(days(2)), "2 DateTimeExtension_days");
    }
    // The root is static and would otherwise still point at this test's folder in the tests that
    // follow.
    Engine::AssetFolders::SetRoot({});
}

TEST(DateTimeExtensions, YearStringIsTheShortDateOnlyBeforeYearTwo)
{
    EXPECT_EQ(DateTimeExtensions::ToFormattedYearString(MIN_DATE_TIME), "01/01/0001");
    EXPECT_EQ(DateTimeExtensions::ToFormattedYearString(Date(1, 12, 31) + hours(5)), "12/31/0001");
    EXPECT_EQ(DateTimeExtensions::ToFormattedYearString(Date(2024, 7, 15)), "7");
}

struct AgeCase
{
    DateTime birth;
    DateTime measured;
    int age;
};

class DateTimeExtensionsAge : public ::testing::TestWithParam<AgeCase>
{
};

TEST_P(DateTimeExtensionsAge, CountsWholeYearsUpToTheBirthday)
{
    EXPECT_EQ(DateTimeExtensions::CalculateAge(GetParam().birth, GetParam().measured), GetParam().age);
}

// A year counts only once the birthday is reached, so 23:00 on the day before still gives 29. For
// a birth on 29 February, a common year adds the year on 1 March: 20 on 28 February, 21 a day
// later. The row index goes into the name because ages repeat and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Cases, DateTimeExtensionsAge,
                         ::testing::Values(AgeCase{Date(1990, 5, 10), Date(2020, 5, 10), 30},
                                           AgeCase{Date(1990, 5, 10), Date(2020, 5, 9) + hours(23), 29},
                                           AgeCase{Date(1990, 5, 10), Date(2020, 4, 30), 29},
                                           AgeCase{Date(1990, 5, 10), Date(2020, 6, 1), 30},
                                           AgeCase{Date(2000, 2, 29), Date(2021, 2, 28), 20},
                                           AgeCase{Date(2000, 2, 29), Date(2021, 3, 1), 21}),
                         [](const auto& row) { return Support::CaseName(row.index, "age", row.param.age); });

TEST(DateTimeExtensions, AgeWithoutAMeasurementDateUsesToday)
{
    // The time of day has to be cut off first, since a calendar date is built from whole days.
    year_month_day today{floor<days>(DateTimeExtensions::Now())};
    local_days sameDayThen{year(static_cast<int>(today.year()) - 30) / today.month() / today.day()};
    // Born one day later than this date thirty years ago, the person has the thirtieth birthday
    // tomorrow and is still 29; born one day earlier, the person is already 30.
    EXPECT_EQ(DateTimeExtensions::CalculateAge(DateTime(sameDayThen + days(1))), 29);
    EXPECT_EQ(DateTimeExtensions::CalculateAge(DateTime(sameDayThen - days(1))), 30);
}

TEST(DateTimeExtensions, LocalTimeIsTheInstantShiftedByAZoneOffset)
{
    sys_time<microseconds> instant = sys_days(year(2024) / 7 / 15) + hours(12) + microseconds(250);
    DateTime local = DateTimeExtensions::ToLocalTime(instant);
    auto offset = local.time_since_epoch() - instant.time_since_epoch();
    EXPECT_LE(abs(offset), hours(15));
    // The test runs in whatever zone the machine uses, so it asks for a shift in whole quarter
    // hours instead of a fixed one. The 250 microseconds must survive the conversion, or a
    // remainder would be left.
    EXPECT_EQ(offset % minutes(15), microseconds(0));
}

} // namespace
