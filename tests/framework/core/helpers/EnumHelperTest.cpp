/*
 * Checks the listing of enum members and the building of localisation keys, both for an enum known
 * at compile time and for a type given as std::type_index. The names come from the ENGINE_ENUM
 * registrations near the top. The run-time forms can also be handed a type that is no enum, which
 * must give empty results or a logged warning, not an error.
 */
#include "framework/core/helpers/EnumHelper.h"

#include "engine/diagnostics/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Sample
{
// Declared out of numeric order, so the tests can tell sorting by value from keeping the declared
// order.
enum class BallColor
{
    Red = 2,
    Blue = 0,
    Green = 1,
};
enum class Language
{
    English,
    German,
};
} // namespace Sample

// Lists the members in declared order: Red, Blue, Green. The tests expect Blue, Green, Red, by
// value.
ENGINE_ENUM(Sample::BallColor, Red, Blue, Green)
ENGINE_ENUM(Sample::Language, English, German)

namespace
{

using Sample::BallColor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Zemu::Helpers::EnumHelper;

TEST(EnumHelper, ListsDefinedValuesInAscendingOrder)
{
    EXPECT_EQ(EnumHelper::GetSize<BallColor>(), 3);
    EXPECT_THAT(EnumHelper::GetItems<BallColor>(),
                ElementsAre(BallColor::Blue, BallColor::Green, BallColor::Red));
    EXPECT_THAT(EnumHelper::GetIntValues<BallColor>(), ElementsAre(0, 1, 2));
    EXPECT_THAT(EnumHelper::GetByteValues<BallColor>(), ElementsAre(0, 1, 2));

    std::type_index type = typeid(BallColor);
    EXPECT_EQ(EnumHelper::GetSize(type), 3);
    std::vector<std::string> names;
    for (const Engine::EnumMember& member : EnumHelper::GetItems(type))
        names.push_back(member.name);
    EXPECT_THAT(names, ElementsAre("Blue", "Green", "Red"));
    EXPECT_THAT(EnumHelper::GetIntValues(type), ElementsAre(0, 1, 2));
}

TEST(EnumHelper, TypesThatAreNoEnumGiveNothing)
{
    for (std::type_index type : {std::type_index(typeid(int)), std::type_index(typeid(std::string))})
    {
        EXPECT_EQ(EnumHelper::GetSize(type), 0);
        EXPECT_THAT(EnumHelper::GetItems(type), IsEmpty());
        EXPECT_THAT(EnumHelper::GetIntValues(type), IsEmpty());
        EXPECT_THAT(EnumHelper::GetByteValues(type), IsEmpty());
    }
}

TEST(EnumHelper, LocaKeyJoinsDromedaryTypeAndValueNames)
{
    EXPECT_EQ(EnumHelper::ToLocaKey(Sample::Language::English), "language_english");
    // Only the first letter is lowered, so the inner capital of BallColor stays. The separator is
    // an underscore unless one is given.
    EXPECT_EQ(EnumHelper::ToLocaKey(BallColor::Green, '.'), "ballColor.green");
    // The run-time form takes the number of the member: German follows English and so has the
    // value 1.
    EXPECT_EQ(EnumHelper::ToLocaKey(typeid(Sample::Language), 1), "language_german");
}

TEST(EnumHelper, LocaKeyOfNoEnumWarns)
{
    Engine::LogCapture capture;
    EXPECT_EQ(EnumHelper::ToLocaKey(typeid(float), 0), std::nullopt);
    EXPECT_THAT(capture.Messages(Engine::LogLevel::Warning),
                ElementsAre("Can't get LocaKey, type 'Single' is not an enum."));
}

} // namespace
