/*
 * Pins the exact output of the string helper's case conversions, display names, rich text tags and
 * literals in one table, with a separate test for the display name of missing and empty input.
 */
#include "framework/core/helpers/ZemuString.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace
{

using Zemu::Helpers::ZemuString;

struct TextCase
{
    std::string actual;
    std::string expected;
};

class ZemuStringTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(ZemuStringTest, GivesTheExactText)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// Some results follow from rules that are easy to break. A leading digit is dropped, so "2nd item"
// becomes ndItem. The lower separated form puts an underscore before each capital after the first
// character and keeps existing ones, so HelloWorld becomes hello_world. Text already in bold tags
// isn't wrapped twice, and the nesting from inside out is bold, italic, colour, size. The control
// character row passes its length of 2 explicitly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ZemuStringTest,
    ::testing::Values(TextCase{ZemuString::ToDromedaryCase("Hello World"), "helloWorld"},
                      TextCase{ZemuString::ToDromedaryCase("my_value name"), "myValueName"},
                      TextCase{ZemuString::ToDromedaryCase("2nd item"), "ndItem"},
                      TextCase{ZemuString::ToPascalCase("player id"), "PlayerId"},
                      TextCase{ZemuString::ToDromedaryCase("Ball Color"), "ballColor"},
                      TextCase{ZemuString::ToPascalCase("ball-color", 'k'), "kBallColor"},
                      TextCase{ZemuString::ToDromedaryCase("__x"), "x"},
                      TextCase{ZemuString::ToDromedaryCase("a$b"), "ab"},
                      TextCase{ZemuString::ToLowerSeparated("HelloWorld"), "hello_world"},
                      TextCase{ZemuString::ToLowerSeparated("AB"), "a_b"},
                      TextCase{ZemuString::ToLowerSeparated("my_var"), "my__var"},
                      TextCase{*ZemuString::ToDisplayName(std::string("myValueName")), "My Value Name"},
                      TextCase{*ZemuString::ToDisplayName(std::string("UIButton")), "UIButton"},
                      TextCase{*ZemuString::ToDisplayName(std::string("a__b")), "A b"},
                      TextCase{ZemuString::WrapInBoldTags("<b>x</b>"), "<b>x</b>"},
                      TextCase{ZemuString::WrapInTags("x", true, true, Engine::Color(1, 0, 0, 1), 12),
                               "<size=12><color=#FF0000FF><i><b>x</b></i></color></size>"},
                      TextCase{ZemuString::WrapInTags("x", false, false), "x"},
                      TextCase{ZemuString::ToLiteral("a\tb\"c"), "\"a\\tb\\\"c\""},
                      TextCase{ZemuString::ToLiteral(std::string("\x01\\", 2)), "\"\\u0001\\\\\""}),
    [](const auto& row) { return Support::CaseName(row.index, row.param.expected); });

// Nothing in gives nothing out, and empty stays empty. The table may therefore dereference its
// display names, since it passes text there.
TEST(ZemuString, DisplayNameKeepsMissingAndEmpty)
{
    EXPECT_EQ(ZemuString::ToDisplayName(std::nullopt), std::nullopt);
    EXPECT_EQ(ZemuString::ToDisplayName(std::string()), std::string());
}

} // namespace
