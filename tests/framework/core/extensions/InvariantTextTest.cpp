/*
 * Checks text parsing that keeps to one fixed set of number and date forms, and the matching date
 * formatting. Each parser returns an empty optional for text it refuses, so the tests compare
 * directly with std::nullopt instead of catching errors. Tables of cases cover doubles and dates;
 * the other types are checked line by line, with most attention to the limits of each type.
 */
#include "framework/core/extensions/InvariantText.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

using namespace Zemu::Extensions;
using namespace std::chrono;

namespace
{

TEST(InvariantText, IntegersTakeASignAndMustFitTheirType)
{
    // Spaces around the number are ignored.
    EXPECT_EQ(InvariantText::ParseInteger<int>(" -42 "), -42);
    EXPECT_EQ(InvariantText::ParseInteger<int>("+7"), 7);
    EXPECT_EQ(InvariantText::ParseInteger<int>("12x"), std::nullopt);
    // Integers refuse the grouping commas that ParseDouble and ParseDecimal accept.
    EXPECT_EQ(InvariantText::ParseInteger<int>("1,000"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<int>("1.0"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<int>(""), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<int>("-"), std::nullopt);
    // This is one above the largest int and is refused, while the same digits with a minus are
    // exactly the smallest int and must fit.
    EXPECT_EQ(InvariantText::ParseInteger<int>("2147483648"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<int>("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(InvariantText::ParseInteger<std::int8_t>("-128"), std::int8_t(-128));
    EXPECT_EQ(InvariantText::ParseInteger<std::int8_t>("128"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<std::uint8_t>("255"), std::uint8_t(255));
    EXPECT_EQ(InvariantText::ParseInteger<std::uint8_t>("256"), std::nullopt);
    // An unsigned type refuses a negative value, not the minus sign itself: "-0" is read as 0.
    EXPECT_EQ(InvariantText::ParseInteger<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseInteger<std::uint32_t>("-0"), 0u);
    EXPECT_EQ(InvariantText::ParseInteger<std::int64_t>("-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(InvariantText::ParseInteger<std::uint64_t>("18446744073709551615"),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(InvariantText::ParseInteger<std::uint64_t>("18446744073709551616"), std::nullopt);
}

struct FloatCase
{
    std::string text;
    std::optional<double> value;
};

class InvariantTextDouble : public ::testing::TestWithParam<FloatCase>
{
};

TEST_P(InvariantTextDouble, ReadsTheInvariantNumberForms)
{
    EXPECT_EQ(InvariantText::ParseDouble(GetParam().text), GetParam().value);
}

// Commas may stand anywhere after the first digit of the whole part, whatever the group size, so
// "1,5" is 15. A leading comma or one after the point is refused. Numbers too large become
// infinity and numbers too small become 0, rather than being refused. GoogleTest needs a different
// name for each row, so CaseName must keep texts such as "1.5" and "1,5" apart.
INSTANTIATE_TEST_SUITE_P(Cases, InvariantTextDouble,
                         ::testing::Values(FloatCase{"1.5", 1.5}, FloatCase{" -0.25 ", -0.25},
                                           FloatCase{"+3", 3.0}, FloatCase{"1,234.5", 1234.5},
                                           FloatCase{"1e3", 1000.0}, FloatCase{"2.5E-1", 0.25},
                                           FloatCase{".5", 0.5}, FloatCase{"5.", 5.0},
                                           FloatCase{"Infinity", HUGE_VAL}, FloatCase{"-infinity", -HUGE_VAL},
                                           FloatCase{"1e999", HUGE_VAL}, FloatCase{"-1e999", -HUGE_VAL},
                                           FloatCase{"1e-999", 0.0}, FloatCase{"1,5", 15.0},
                                           FloatCase{"1.5,0", std::nullopt}, FloatCase{",5", std::nullopt},
                                           FloatCase{"inf", std::nullopt}, FloatCase{"0x10", std::nullopt},
                                           FloatCase{"1.5f", std::nullopt}, FloatCase{".", std::nullopt},
                                           FloatCase{"", std::nullopt}, FloatCase{"1e", std::nullopt},
                                           FloatCase{"--1", std::nullopt}),
                         [](const auto& row) { return Support::CaseName(row.param.text); });

TEST(InvariantText, SingleAndDecimalNumbers)
{
    EXPECT_EQ(InvariantText::ParseSingle("0.1"), 0.1f);
    // 1e39 is above the largest float, about 3.4e38, so it becomes infinity even though a double
    // could hold it.
    EXPECT_EQ(InvariantText::ParseSingle("1e39"), std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(*InvariantText::ParseSingle("NaN")));
    EXPECT_EQ(InvariantText::ParseDecimal("1,000.25"), 1000.25L);
    // The decimal form also takes its sign after the digits.
    EXPECT_EQ(InvariantText::ParseDecimal("5-"), -5.0L);
    EXPECT_EQ(InvariantText::ParseDecimal("79228162514264337593543950335"), 79228162514264337593543950335.0L);
    // Ten times the number above is out of range. Unlike the float parsers, ParseDecimal refuses
    // it instead of giving infinity.
    EXPECT_EQ(InvariantText::ParseDecimal("792281625142643375935439503350"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseDecimal("1e3"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseDecimal("Infinity"), std::nullopt);
}

TEST(InvariantText, BooleansAndCharacters)
{
    EXPECT_EQ(InvariantText::ParseBoolean(" TRUE "), true);
    EXPECT_EQ(InvariantText::ParseBoolean("false"), false);
    EXPECT_EQ(InvariantText::ParseBoolean("1"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseChar("x"), 'x');
    // Characters are not trimmed, since a space is itself a valid character.
    EXPECT_EQ(InvariantText::ParseChar(" "), ' ');
    EXPECT_EQ(InvariantText::ParseChar("xy"), std::nullopt);
    EXPECT_EQ(InvariantText::ParseChar(""), std::nullopt);
}

// Builds the expected value from calendar parts, with midnight as the default time. It does not
// check the parts, so callers must pass a real date.
DateTime At(int y, unsigned m, unsigned d, int h = 0, int min = 0, int s = 0)
{
    return DateTime(local_days(year(y) / month(m) / day(d))) + hours(h) + minutes(min) + seconds(s);
}

struct DateCase
{
    std::string text;
    std::optional<DateTime> value;
};

class InvariantTextDate : public ::testing::TestWithParam<DateCase>
{
};

TEST_P(InvariantTextDate, ReadsIsoAndInvariantDates)
{
    EXPECT_EQ(InvariantText::ParseDateTime(GetParam().text), GetParam().value);
}

// The dashed form needs two digits for month and day, while the slashed form puts the month first
// and takes single digits. "31/01/2024" is therefore refused for its month 31. A time needs at
// least hours and minutes, and hour 24 is refused. The fraction .25 means 250 milliseconds, not
// 25.
INSTANTIATE_TEST_SUITE_P(
    Cases, InvariantTextDate,
    ::testing::Values(DateCase{"2024-01-31", At(2024, 1, 31)},
                      DateCase{"2024-01-31T13:45", At(2024, 1, 31, 13, 45)},
                      DateCase{"2024-01-31 13:45:30", At(2024, 1, 31, 13, 45, 30)},
                      DateCase{"2024-01-31T13:45:30.25", At(2024, 1, 31, 13, 45, 30) + milliseconds(250)},
                      DateCase{"01/31/2024 13:45:30", At(2024, 1, 31, 13, 45, 30)},
                      DateCase{" 1/5/2024 ", At(2024, 1, 5)}, DateCase{"1/5/2024 7:05", At(2024, 1, 5, 7, 5)},
                      DateCase{"0001-01-01", MIN_DATE_TIME}, DateCase{"2024-02-30", std::nullopt},
                      DateCase{"31/01/2024", std::nullopt}, DateCase{"2024-1-31", std::nullopt},
                      DateCase{"2024-01-31T24:00", std::nullopt}, DateCase{"2024-01-31T13", std::nullopt},
                      DateCase{"2024-01-31x", std::nullopt}, DateCase{"0000-01-01", std::nullopt},
                      DateCase{"today", std::nullopt}),
    [](const auto& row) { return Support::CaseName(row.param.text); });

TEST(InvariantText, ZonedDatesBecomeLocalTime)
{
    // All three texts name the same moment: 14:30 less 2:30 and 09:00 plus 3:00 are both 12:00
    // UTC. Comparing them with each other keeps the test independent of the machine's time zone.
    std::optional<DateTime> utc = InvariantText::ParseDateTime("2024-07-15T12:00:00Z");
    std::optional<DateTime> shifted = InvariantText::ParseDateTime("2024-07-15T14:30:00+02:30");
    std::optional<DateTime> compact = InvariantText::ParseDateTime("2024-07-15T09:00:00-0300");
    ASSERT_TRUE(utc && shifted && compact);
    EXPECT_EQ(*shifted, *utc);
    EXPECT_EQ(*compact, *utc);
    EXPECT_EQ(InvariantText::ParseDateTime("2024-07-15T12:00:00+25:00"), std::nullopt);
}

TEST(InvariantText, DateTextsUseMonthDayYear)
{
    // The extra 900 milliseconds are cut off, not rounded up, so the seconds stay at 09.
    EXPECT_EQ(InvariantText::FormatDateTime(At(2024, 1, 5, 7, 5, 9) + milliseconds(900)),
              "01/05/2024 07:05:09");
    // The year is padded to four digits and the hour is dropped.
    EXPECT_EQ(InvariantText::FormatShortDate(At(987, 12, 31, 23)), "12/31/0987");
    // The time has whole seconds because the text carries no fraction; otherwise the round trip
    // would not give the same value back.
    DateTime time = At(2031, 11, 2, 16, 59, 1);
    EXPECT_EQ(InvariantText::ParseDateTime(InvariantText::FormatDateTime(time)), time);
}

} // namespace
