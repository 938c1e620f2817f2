/*
 * Checks the text that Format makes from patterns with numbered items, and what it does with items
 * it can't fill. The table compares finished strings for the number, width, enum and brace forms.
 * The single tests cover the limits, where an item is left in the text as written and an error is
 * logged.
 */
#include "engine/diagnostics/LogCapture.h"
#include "engine/text/Format.h"
#include "engine/text/NumberFormat.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

enum class Mode
{
    Paused,
    Running,
};

} // namespace

// Gives the enumerators their names as text, so that an argument of this type is written as
// "Running". It stands outside the unnamed namespace, which is closed before it and opened again
// after it.
ENGINE_ENUM(Mode, Paused, Running)

namespace
{

using Engine::Format;

// The actual text is formatted while the row is built, so the test body has nothing left to do but
// compare.
struct FormatCase
{
    std::string expected;
    std::string actual;
};

class FormatTest : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatTest, WritesTheInvariantForms)
{
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// A positive width pads on the left and a negative one on the right. A 0 in a pattern keeps its
// digit while a # drops a trailing zero, so 2.0 gives "2" and 2.5 gives "2.5". Doubled braces
// stand for single ones.
INSTANTIATE_TEST_SUITE_P(
    Items, FormatTest,
    ::testing::Values(FormatCase{"1.50s / 2.00s (75 %, Running)",
                                 Format("{0:N2}s / {1:N2}s ({2:P0}, {3})", 1.5f, 2.0f, 0.75f, Mode::Running)},
                      FormatCase{"1,234,567.89", Format("{0:N2}", 1234567.891)},
                      FormatCase{"-0.5", Format("{0:F1}", -0.5)}, FormatCase{"1.5", Format("{0}", 1.5f)},
                      FormatCase{"0.1", Format("{0}", 0.1f)}, FormatCase{"007", Format("{0:D3}", 7)},
                      FormatCase{"FF", Format("{0:X}", 255)}, FormatCase{"{x} 3", Format("{{x}} {0}", 3)},
                      FormatCase{"  ab|cd  |", Format("{0,4}|{1,-4}|", "ab", "cd")},
                      FormatCase{"3.14", Format("{0:0.00}", 3.14159)},
                      FormatCase{"7.250", Format("{0:0.000}", 7.25)},
                      FormatCase{"123", Format("{0:000}", 123.4)},
                      FormatCase{"True 2", Format("{0} {1}", true, 2u)},
                      FormatCase{"<size=12>x</size>", Format("<size={0}>{1}</size>", 12, "x")},
                      FormatCase{"2", Format("{0:0.##}", 2.0)}, FormatCase{"2.5", Format("{0:0.##}", 2.5)}),
    [](const auto& row) { return Support::CaseName(row.param.expected); });

TEST(Format, AnItemWithoutArgumentStaysAndLogs)
{
    Engine::LogCapture capture;
    EXPECT_EQ(Format("{0} {1}", 5), "5 {1}");
    EXPECT_THAT(capture.Messages(Engine::LogLevel::Error),
                ::testing::ElementsAre("Format: the item '{1}' has no argument."));
}

TEST(Format, ItemsAskingForTooManyDigitsOrTooWideAFieldStayAndLog)
{
    Engine::LogCapture capture;
    // D99 and a width of 1000 are still within the limits: 98 zeros and the 7, then the 7 and 999
    // spaces. The first three items exceed them, two even the range of an int, and stay as
    // written.
    EXPECT_EQ(Format("{0:D999999999}|{0,-2147483648}|{0,99999999999}|{0:D99}|{0,-1000}|", 7),
              "{0:D999999999}|{0,-2147483648}|{0,99999999999}|" + std::string(98, '0') + "7|7" +
                  std::string(999, ' ') + "|");
    std::string tooMuch = "}' asks for more than 99 digits or a width over 1000.";
    EXPECT_THAT(capture.Messages(Engine::LogLevel::Error),
                ::testing::ElementsAre("Format: the item '{0:D999999999" + tooMuch,
                                       "Format: the item '{0,-2147483648" + tooMuch,
                                       "Format: the item '{0,99999999999" + tooMuch));
}

TEST(Format, LongFixedPointNumbersAreNeverCut)
{
    // A minus sign, the 309 digits of 1e308, the point and 600 decimals.
    EXPECT_EQ(Engine::NumberFormat::Fixed(-1e308, 600).size(), 1u + 309 + 1 + 600);
    std::string pattern = "{0:0." + std::string(700, '0') + "}";
    EXPECT_EQ(Format(pattern, 1.5), "1.5" + std::string(699, '0'));
}

} // namespace
