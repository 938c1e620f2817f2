/*
 * Checks how icon codes in text become UTF-16 characters, and that a global replacer makes itself
 * the shared instance when constructed.
 */
#include "framework/services/fonts/FA_GlobalReplacer.h"
#include "framework/services/fonts/FA_Helper.h"

#include <gtest/gtest.h>

#include <string>

using Zemu::ParseAwesome::FA_GlobalReplacer;
using Zemu::ParseAwesome::FA_Helper;

namespace
{

struct IconCase
{
    // Becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
    std::string name;
    std::string text;
    char16_t expected;
};

class FA_HelperIcons : public testing::TestWithParam<IconCase>
{
};

TEST_P(FA_HelperIcons, ReadsTheHexadecimalCode)
{
    EXPECT_EQ(static_cast<int>(FA_Helper::ToIconChar(GetParam().text)),
              static_cast<int>(GetParam().expected));
}

// Codes longer than four digits keep their lowest sixteen bits: 0x1F600 becomes 0xF600. Blanks
// around the number are accepted, while a prefix, a sign, a blank inside or no number at all gives
// 0.
INSTANTIATE_TEST_SUITE_P(Codes, FA_HelperIcons,
                         testing::Values(IconCase{"LowerCase", "f007", u'\uF007'},
                                         IconCase{"UpperCase", "F007", u'\uF007'},
                                         IconCase{"BlanksAround", " \tf007 ", u'\uF007'},
                                         IconCase{"LowestSixteenBits", "1F600", u'\uF600'},
                                         IconCase{"LongNumber", "123456789ABCDEF", u'\uCDEF'},
                                         IconCase{"NoNumber", "xyz", 0}, IconCase{"Empty", "", 0},
                                         IconCase{"Prefix", "0xF007", 0}, IconCase{"Sign", "-1", 0},
                                         IconCase{"BlankInside", "f0 07", 0}),
                         [](const auto& entry) { return entry.param.name; });

TEST(FA_GlobalReplacer, IsTheSharedInstanceOfItsKind)
{
    FA_GlobalReplacer replacer("IconFont");
    EXPECT_EQ(FA_GlobalReplacer::Instance(), &replacer);
}

} // namespace
