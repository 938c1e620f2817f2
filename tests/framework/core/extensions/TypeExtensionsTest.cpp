/*
 * Checks questions asked about types and the parsing of text into typed values. Container traits
 * and compile-time type codes are settled by static_assert, so a mistake there stops the build
 * instead of failing a test. The Zoo types give reflection a small hierarchy in which the generic
 * arguments and ancestors are searched. Two parameter tables drive the argument search and
 * TryParse, and the remaining tests cover run-time codes, log warnings and parsing from values
 * that are not text.
 */
#include "framework/core/extensions/TypeExtensions.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/reflection/TypeInfo.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Zoo
{

struct Animal
{
    static void Describe(Engine::TypeBuilder<Animal>&) {}
};
// The base is named to the TypeBuilder as well as in C++. The searches below rely on Dog being
// known as an Animal.
struct Dog : Animal
{
    static void Describe(Engine::TypeBuilder<Dog>& type) { type.Base<Animal>(); }
};
struct Rock
{
    static void Describe(Engine::TypeBuilder<Rock>&) {}
};
template <class A, class B>
struct Pen
{
    static void Describe(Engine::TypeBuilder<Pen>&) {}
};
// Not generic itself, but its base is, with one argument that is an Animal and one that is not.
struct DogPen : Pen<Rock, Dog>
{
    static void Describe(Engine::TypeBuilder<DogPen>& type) { type.Base<Pen<Rock, Dog>>(); }
};
// Two steps away from Pen, so a search that looked only at the direct base would miss it.
struct Kennel : DogPen
{
    static void Describe(Engine::TypeBuilder<Kennel>& type) { type.Base<DogPen>(); }
};
// Inherits everything from a vector without being one, which tells IsGenericIList and
// IsGenericList apart below.
struct Numbers : std::vector<int>
{
};

} // namespace Zoo

using namespace Zemu::Extensions;
using Engine::TypeInfo;
using Zemu::TypeCode;
using ParsedValue = TypeExtensions::ParsedValue;

namespace
{

static_assert(TypeExtensions::IsGenericIList<std::vector<int>>());
static_assert(TypeExtensions::IsGenericIList<std::deque<float>>());
static_assert(TypeExtensions::IsGenericIList<Zoo::Numbers>());
// std::list has no indexing and std::array cannot grow. std::string can do both, yet must not
// count as a list either.
static_assert(!TypeExtensions::IsGenericIList<std::list<int>>());
static_assert(!TypeExtensions::IsGenericIList<std::array<int, 2>>());
static_assert(!TypeExtensions::IsGenericIList<std::string>());
static_assert(!TypeExtensions::IsGenericIList<int>());
// Stricter than IsGenericIList: std::vector itself passes, while a type derived from it and
// std::deque do not.
static_assert(TypeExtensions::IsGenericList<std::vector<std::string>>());
static_assert(!TypeExtensions::IsGenericList<Zoo::Numbers>());
static_assert(!TypeExtensions::IsGenericList<std::deque<int>>());

enum class Small : std::uint8_t
{
};
static_assert(TypeExtensions::GetTypeCode<bool>() == TypeCode::Boolean);
static_assert(TypeExtensions::GetTypeCode<char>() == TypeCode::Char);
static_assert(TypeExtensions::GetTypeCode<std::int8_t>() == TypeCode::SByte);
// A const qualifier must not change the code.
static_assert(TypeExtensions::GetTypeCode<const std::uint16_t>() == TypeCode::UInt16);
static_assert(TypeExtensions::GetTypeCode<int>() == TypeCode::Int32);
static_assert(TypeExtensions::GetTypeCode<long long>() == TypeCode::Int64);
static_assert(TypeExtensions::GetTypeCode<std::uint64_t>() == TypeCode::UInt64);
static_assert(TypeExtensions::GetTypeCode<float>() == TypeCode::Single);
static_assert(TypeExtensions::GetTypeCode<long double>() == TypeCode::Decimal);
static_assert(TypeExtensions::GetTypeCode<DateTime>() == TypeCode::DateTime);
static_assert(TypeExtensions::GetTypeCode<std::string>() == TypeCode::String);
// An enum takes the code of its underlying type, here std::uint8_t and so Byte.
static_assert(TypeExtensions::GetTypeCode<Small>() == TypeCode::Byte);
// A type without a code of its own falls back to Object.
static_assert(TypeExtensions::GetTypeCode<std::vector<int>>() == TypeCode::Object);

TEST(TypeExtensions, RunTimeTypeCodesMatchTheCompileTimeOnes)
{
    EXPECT_EQ(TypeExtensions::GetTypeCode(typeid(int)), TypeCode::Int32);
    EXPECT_EQ(TypeExtensions::GetTypeCode(typeid(unsigned long)), TypeCode::UInt64);
    EXPECT_EQ(TypeExtensions::GetTypeCode(typeid(double)), TypeCode::Double);
    EXPECT_EQ(TypeExtensions::GetTypeCode(typeid(std::string)), TypeCode::String);
    EXPECT_EQ(TypeExtensions::GetTypeCode(typeid(Zoo::Dog)), TypeCode::Object);
}

TEST(TypeExtensions, FirstGenericAncestorIsTheTypeOrItsNearestGenericBase)
{
    // Results are compared by address, so TypeInfo::Of must give the same object each time it is
    // asked for a type.
    const TypeInfo& pen = TypeInfo::Of<Zoo::Pen<Zoo::Rock, Zoo::Dog>>();
    EXPECT_EQ(TypeExtensions::GetFirstGenericTypeAncestor(pen), &pen);
    // The search climbs from Kennel through DogPen to Pen. Dog has only the plain base Animal, so
    // its search ends in null.
    EXPECT_EQ(TypeExtensions::GetFirstGenericTypeAncestor(TypeInfo::Of<Zoo::Kennel>()), &pen);
    EXPECT_EQ(TypeExtensions::GetFirstGenericTypeAncestor(TypeInfo::Of<Zoo::Dog>()), nullptr);
}

// One search: the type whose arguments are looked through, the type sought, whether base types are
// searched too, and the argument expected, or null for no match.
struct ParameterCase
{
    const TypeInfo* type;
    const TypeInfo* generic;
    bool includeBaseTypes;
    const TypeInfo* found;
};

class TypeExtensionsGenericParameter : public ::testing::TestWithParam<ParameterCase>
{
};

TEST_P(TypeExtensionsGenericParameter, FindsTheFirstArgumentThatIsOrDerivesFromTheGeneric)
{
    const ParameterCase& c = GetParam();
    EXPECT_EQ(TypeExtensions::GetGenericParameter(*c.type, *c.generic, c.includeBaseTypes), c.found);
    // Both functions must agree, so the expected answer here is derived from the same row.
    EXPECT_EQ(TypeExtensions::HasGenericParameter(*c.type, *c.generic, c.includeBaseTypes),
              c.found != nullptr);
}

const TypeInfo* dog = &TypeInfo::Of<Zoo::Dog>();
const TypeInfo* rock = &TypeInfo::Of<Zoo::Rock>();
const TypeInfo* animal = &TypeInfo::Of<Zoo::Animal>();
const TypeInfo* pen = &TypeInfo::Of<Zoo::Pen<Zoo::Rock, Zoo::Dog>>();
const TypeInfo* kennel = &TypeInfo::Of<Zoo::Kennel>();
// Dog occurs only inside the vector argument. The row that seeks Animal here expects null, so
// arguments of arguments are not searched.
const TypeInfo* intPen = &TypeInfo::Of<Zoo::Pen<int, std::vector<Zoo::Dog>>>();

// In Pen<Rock, Dog>, Rock is no Animal, so the search goes on to Dog. Kennel has no arguments of
// its own and finds Dog only with base types included. Dog gives null for Animal even then,
// because being an Animal is not the same as having one as an argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeExtensionsGenericParameter,
    ::testing::Values(ParameterCase{pen, animal, false, dog}, ParameterCase{pen, dog, false, dog},
                      ParameterCase{pen, rock, false, rock}, ParameterCase{kennel, animal, false, nullptr},
                      ParameterCase{kennel, animal, true, dog}, ParameterCase{dog, animal, true, nullptr},
                      ParameterCase{intPen, animal, false, nullptr},
                      ParameterCase{intPen, &TypeInfo::Of<int>(), false, &TypeInfo::Of<int>()}),
    [](const auto& row)
    {
        return Support::CaseName(row.param.type->Name(), row.param.generic->Name(),
                                 row.param.includeBaseTypes ? "withBases" : "own");
    });

TEST(TypeExtensions, GenericFormsTakeTheGenericAsTypeArgument)
{
    EXPECT_TRUE(TypeExtensions::HasGenericParameter<Zoo::Animal>(*kennel, true));
    EXPECT_EQ(TypeExtensions::GetGenericParameter<Zoo::Rock>(*pen), rock);
    EXPECT_EQ(TypeExtensions::GetGenericParameter<std::vector<Zoo::Dog>>(*intPen),
              &TypeInfo::Of<std::vector<Zoo::Dog>>());
}

// The value is given for failing rows too, as a failed parse must return the default of the
// requested kind.
struct ParseCase
{
    TypeCode code;
    std::string text;
    bool success;
    ParsedValue value;
};

class TypeExtensionsParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(TypeExtensionsParse, ParsesTheKindOrGivesItsDefault)
{
    const ParseCase& c = GetParam();
    auto [success, value] = TypeExtensions::TryParse(c.code, c.text);
    EXPECT_EQ(success, c.success);
    EXPECT_EQ(value, c.value);
}

// Midnight at the start of the given day, as local time without a time zone.
DateTime Day(int y, unsigned m, unsigned d)
{
    return DateTime(std::chrono::local_days(std::chrono::year(y) / m / d));
}

// Number rows sit at the edges of their type: 40000 is above the Int16 maximum of 32767 but fits
// UInt16, and Byte refuses a minus sign. Blanks around an Int32 are ignored, whereas String keeps
// them. A comma may group thousands, so "2,000.5" is 2000.5. A date that cannot be read gives
// MIN_DATE_TIME.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypeExtensionsParse,
    ::testing::Values(
        ParseCase{TypeCode::Int32, "12x", false, std::int32_t(0)},
        ParseCase{TypeCode::Int32, " -12 ", true, std::int32_t(-12)},
        ParseCase{TypeCode::Boolean, "True", true, true}, ParseCase{TypeCode::Boolean, "no", false, false},
        ParseCase{TypeCode::Char, "q", true, 'q'}, ParseCase{TypeCode::Char, "qq", false, '\0'},
        ParseCase{TypeCode::SByte, "-5", true, std::int8_t(-5)},
        ParseCase{TypeCode::Byte, "-5", false, std::uint8_t(0)},
        ParseCase{TypeCode::Int16, "40000", false, std::int16_t(0)},
        ParseCase{TypeCode::UInt16, "40000", true, std::uint16_t(40000)},
        ParseCase{TypeCode::UInt32, "4000000000", true, std::uint32_t(4000000000u)},
        ParseCase{TypeCode::Int64, "-5000000000", true, std::int64_t(-5000000000)},
        ParseCase{TypeCode::UInt64, "5", true, std::uint64_t(5)},
        ParseCase{TypeCode::Single, "1.5", true, 1.5f}, ParseCase{TypeCode::Double, "2,000.5", true, 2000.5},
        ParseCase{TypeCode::Double, "two", false, 0.0}, ParseCase{TypeCode::Decimal, "0.75", true, 0.75L},
        ParseCase{TypeCode::DateTime, "2024-03-09", true, Day(2024, 3, 9)},
        ParseCase{TypeCode::DateTime, "09.03.2024", false, MIN_DATE_TIME},
        ParseCase{TypeCode::String, " any text ", true, std::string(" any text ")}),
    [](const auto& row) { return Support::CaseName(row.param.code, row.param.text); });

TEST(TypeExtensions, UnhandledCodesWarnAndGiveNothing)
{
    // Has to exist before the calls, as it collects the warnings they log.
    Engine::LogCapture capture;
    // For these codes there is no kind whose default could be returned, so the value is an empty
    // ParsedValue and each call logs one warning.
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::Object, "1"), std::make_pair(false, ParsedValue()));
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::Empty, "1"), std::make_pair(false, ParsedValue()));
    EXPECT_THAT(capture.Messages(Engine::LogLevel::Warning),
                ::testing::ElementsAre("TypeExtensions Unhandled TypeCode 'Object'.",
                                       "TypeExtensions Unhandled TypeCode 'Empty'."));
}

TEST(TypeExtensions, ObjectsAreParsedFromTheirTexts)
{
    // The source need not be text: 1.5f is written as "1.5", which is the result when a String is
    // asked for.
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::String, 1.5f),
              std::make_pair(true, ParsedValue(std::string("1.5"))));
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::Int64, 42),
              std::make_pair(true, ParsedValue(std::int64_t(42))));
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::Boolean, true), std::make_pair(true, ParsedValue(true)));
    DateTime when = Day(2030, 12, 24) + std::chrono::hours(18);
    // The written form puts the month first and uses a 24-hour clock, so 18 hours after midnight
    // reads 18:00:00.
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::String, when),
              std::make_pair(true, ParsedValue(std::string("12/24/2030 18:00:00"))));
    // The time of day must survive as well as the date.
    EXPECT_EQ(TypeExtensions::TryParse(TypeCode::DateTime, when), std::make_pair(true, ParsedValue(when)));

    // Filled with a value of another kind, so the check below proves that a failed parse
    // overwrites it with an unsigned 0 and does not leave it alone.
    ParsedValue result = std::string("stale");
    EXPECT_FALSE(TypeExtensions::TryParse(TypeCode::UInt32, "-3", result));
    EXPECT_EQ(result, ParsedValue(std::uint32_t(0)));
    EXPECT_TRUE(TypeExtensions::TryParse(TypeCode::Double, 0.5, result));
    EXPECT_EQ(result, ParsedValue(0.5));
}

} // namespace
