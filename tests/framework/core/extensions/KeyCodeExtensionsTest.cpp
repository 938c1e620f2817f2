/*
 * Checks the text shown to a player for a key, and the numbers behind the key names. The first
 * table runs KeyCode values through ToVisualString; the second parses names through EnumInfo and
 * compares the resulting codes, so a change in the enum's numbering or its registered names shows
 * up here.
 */
#include "framework/core/extensions/KeyCodeExtensions.h"

#include "engine/base/EnumInfo.h"
#include "engine/input/KeyCode.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Zemu::Extensions;
using Engine::KeyCode;

namespace
{

struct VisualCase
{
    KeyCode key;
    std::string text;
};

class KeyCodeExtensionsVisual : public ::testing::TestWithParam<VisualCase>
{
};

TEST_P(KeyCodeExtensionsVisual, ShowsTheTablesTextOrTheKeyName)
{
    EXPECT_EQ(KeyCodeExtensions::ToVisualString(GetParam().key), GetParam().text);
}

// Different keys may share a text with the main keyboard: Keypad0 shows a plain "0" and
// KeypadEnter shows "Return". Keys such as Mouse1 and Joystick2Button3 show their own names, and a
// value without a name, such as 1000, shows its number.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCodeExtensionsVisual,
    ::testing::Values(VisualCase{KeyCode::Colon, ":"}, VisualCase{KeyCode::KeypadEnter, "Return"},
                      VisualCase{KeyCode::A, "A"}, VisualCase{KeyCode::Alpha7, "7"},
                      VisualCase{KeyCode::Keypad0, "0"}, VisualCase{KeyCode::KeypadMultiply, "*"},
                      VisualCase{KeyCode::UpArrow, "Up"}, VisualCase{KeyCode::PageDown, "Page Down"},
                      VisualCase{KeyCode::SysReq, "Print"}, VisualCase{KeyCode::RightApple, "Command"},
                      VisualCase{KeyCode::LeftControl, "Ctrl"}, VisualCase{KeyCode::Delete, "Del"},
                      VisualCase{KeyCode::Backslash, "\\"}, VisualCase{KeyCode::DoubleQuote, "\""},
                      VisualCase{KeyCode::Space, "Space"}, VisualCase{KeyCode::F12, "F12"},
                      VisualCase{KeyCode::Mouse1, "Mouse1"},
                      VisualCase{KeyCode::Joystick2Button3, "Joystick2Button3"},
                      VisualCase{static_cast<KeyCode>(1000), "1000"}),
    [](const auto& row) { return Support::CaseName(row.param.key); });

TEST(KeyCodeExtensions, TableHoldsTheSeventyNineEntries)
{
    // Adding or removing a table entry means changing this count as well.
    EXPECT_EQ(KeyCodeExtensions::english().size(), 79u);
}

struct NumberCase
{
    std::string name;
    int code;
};

class KeyCodeNumbering : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(KeyCodeNumbering, NamesParseToTheirCodes)
{
    std::optional<KeyCode> key = Engine::EnumInfo::Parse<KeyCode>(GetParam().name);
    // The assertion ends the test on an unknown name, so the next line does not read an empty
    // optional.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(static_cast<int>(*key), GetParam().code);
}

// The rows mostly pin the ends of runs of codes, so a key inserted within a run would shift a
// later row. Each joystick takes 20 codes starting at 350: Joystick2Button3 is 350 + 20 + 3 = 373,
// and Joystick8Button19 is 350 + 7 * 20 + 19 = 509.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyCodeNumbering,
    ::testing::Values(NumberCase{"Backspace", 8}, NumberCase{"Return", 13}, NumberCase{"Escape", 27},
                      NumberCase{"Alpha0", 48}, NumberCase{"A", 97}, NumberCase{"Z", 122},
                      NumberCase{"Delete", 127}, NumberCase{"Keypad0", 256}, NumberCase{"KeypadEquals", 272},
                      NumberCase{"UpArrow", 273}, NumberCase{"LeftArrow", 276}, NumberCase{"F15", 296},
                      NumberCase{"Numlock", 300}, NumberCase{"RightApple", 309}, NumberCase{"AltGr", 313},
                      NumberCase{"Mouse0", 323}, NumberCase{"Mouse6", 329},
                      NumberCase{"JoystickButton0", 330}, NumberCase{"JoystickButton19", 349},
                      NumberCase{"Joystick1Button0", 350}, NumberCase{"Joystick2Button3", 373},
                      NumberCase{"Joystick8Button19", 509}),
    [](const auto& row) { return Support::CaseName(row.param.name); });

} // namespace
