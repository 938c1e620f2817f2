/*
 * Registers an enum with ENGINE_ENUM and checks that EnumInfo lists, parses and prints its members
 * from that one description.
 */
#include "engine/base/EnumInfo.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Sample
{
// The values are out of order, so declaration order and value order give different lists: Circle
// is declared second but has the highest value.
enum class Shape
{
    Square = 0,
    Circle = 5,
    Triangle = 2,
};
// Has no ENGINE_ENUM line, so its info must exist but list no members.
enum class Undescribed
{
    One = 1,
};
} // namespace Sample

ENGINE_ENUM(Sample::Shape, Square, Circle, Triangle)

namespace
{

using Engine::EnumInfo;
using Sample::Shape;

TEST(EnumInfo, ListsMembersInDeclarationAndValueOrder)
{
    const EnumInfo& info = EnumInfo::Of<Shape>();
    EXPECT_EQ(info.Name(), "Shape");
    EXPECT_EQ(info.QualifiedName(), "Sample.Shape");
    std::vector<std::string> declared;
    for (const auto& member : info.Members())
        declared.push_back(member.name + "=" + std::to_string(member.value));
    EXPECT_THAT(declared, ::testing::ElementsAre("Square=0", "Circle=5", "Triangle=2"));
    EXPECT_EQ(info.MembersByValue().back().name, "Circle");
    // Compares addresses: looking up by run-time type must return the same shared object as Of.
    EXPECT_EQ(EnumInfo::Find(typeid(Shape)), &info);
}

struct ParseCase
{
    const char* text;
    bool ignoreCase;
    std::optional<long long> value;
};

class EnumParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(EnumParse, ReadsNamesAndNumbers)
{
    EXPECT_EQ(EnumInfo::Of<Shape>().Parse(GetParam().text, GetParam().ignoreCase), GetParam().value);
}

// Numbers need not belong to a member, so 17 and -3 are accepted, and surrounding spaces are
// ignored. Trailing letters or an empty text give no value rather than 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, EnumParse,
    ::testing::Values(ParseCase{"Circle", false, 5}, ParseCase{"circle", false, std::nullopt},
                      ParseCase{"circle", true, 5}, ParseCase{" 2 ", false, 2}, ParseCase{"17", false, 17},
                      ParseCase{"-3", false, -3}, ParseCase{"2x", false, std::nullopt},
                      ParseCase{"", false, std::nullopt}),
    [](const auto& row)
    { return Support::CaseName(row.param.text, row.param.ignoreCase ? "ignoringCase" : "exactly"); });

TEST(EnumInfo, WritesNamesOrTheNumberForNonMembers)
{
    EXPECT_EQ(EnumInfo::ToString(Shape::Triangle), "Triangle");
    // No member has the value 9, so the number itself is written.
    EXPECT_EQ(EnumInfo::ToString(static_cast<Shape>(9)), "9");
    EXPECT_EQ(EnumInfo::Parse<Shape>("Square"), Shape::Square);
    EXPECT_TRUE(EnumInfo::Of<Sample::Undescribed>().Members().empty());
}

} // namespace
