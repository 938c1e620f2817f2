/*
 * Pins down how the XML text of a control set is turned into an object and which texts are
 * refused. One test reads a full set and checks its attributes, entries and their order; another
 * covers empty and absent lists. The parameterized suite then feeds in texts with one fault each
 * and expects no set at all, not a partly filled one.
 */
#include "framework/services/input/ControlSetSerializer.h"

#include "support/ControlSetTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Zemu::InputManagement;
using InputTests::ControlSetText;
using InputTests::ReadControlSet;

TEST(ControlSetSerializer, ReadsTheSetItsEntriesAndTheirOrder)
{
    // The unknown attribute "extra" and the element "unknown" are there to be ignored: neither may
    // make the reading fail or leave an entry behind.
    ControlSet set = ReadControlSet(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<controlSet name=\"Arcade\" deviceType=\"gamepad\" gamepadName=\"Stick\" isCustom=\"true\" "
        "extra=\"x\">"
        "<axes><gamepadAxis action=\"10\" idX=\"1\" idY=\"2\" deadzone=\"0.25\" invertX=\"false\" "
        "invertY=\"1\" />"
        "<unknown /><keyboardAxis action=\"0\" keyUp=\"W\" keyDown=\"S\" keyLeft=\"A\" "
        "keyRight=\"RightArrow\" />"
        "</axes><buttons><button action=\"13\" inputType=\"release\" key=\"5\" altKey=\"-1\" />"
        "<button action=\"0\" /></buttons></controlSet>");
    EXPECT_EQ(set.Name(), "Arcade");
    EXPECT_EQ(set.DeviceType(), InputDevices::Gamepad);
    EXPECT_EQ(set.GamepadName(), "Stick");
    EXPECT_TRUE(set.Custom());
    // The text carries no joystick number, so a set that has just been read has -1 until one is
    // assigned.
    EXPECT_EQ(set.GamepadId(), -1);

    ASSERT_EQ(set.GetAxisActions().size(), 2u);
    // Both kinds of axis share one list through a base pointer, so the cast is what proves that
    // the element's name chose the right type.
    const auto* gamepad = dynamic_cast<const ControlSet::GamepadAxis*>(set.GetAxisActions()[0].get());
    ASSERT_NE(gamepad, nullptr);
    EXPECT_EQ(gamepad->ActionType(), AxisActions::Player_Move);
    EXPECT_EQ(gamepad->IdY(), "2");
    EXPECT_FLOAT_EQ(gamepad->Deadzone(), 0.25f);
    EXPECT_FALSE(gamepad->InvertX());
    // "1" counts as true just as "true" does.
    EXPECT_TRUE(gamepad->InvertY());
    const auto* keyboard = dynamic_cast<const ControlSet::KeyboardAxis*>(set.GetAxisActions()[1].get());
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Up(), Engine::KeyCode::W);
    EXPECT_EQ(keyboard->Right(), Engine::KeyCode::RightArrow);

    ASSERT_EQ(set.GetButtonActions().size(), 2u);
    const ControlSet::ButtonAction& melee = set.GetButtonActions()[0];
    EXPECT_EQ(melee.ActionType(), ButtonActions::Player_Melee);
    EXPECT_EQ(melee.InputType(), InputTypes::Release);
    EXPECT_EQ(melee.Key(), 5);
    EXPECT_EQ(melee.AltKey(), -1);
    // The second button gives only its action: a missing inputType reads as Press and a missing
    // key as 0.
    EXPECT_EQ(set.GetButtonActions()[1].InputType(), InputTypes::Press);
    EXPECT_EQ(set.GetButtonActions()[1].Key(), 0);
}

TEST(ControlSetSerializer, NilAndMissingListsReadAsEmpty)
{
    ControlSet nil = ReadControlSet(
        ControlSetText("Keys", "keyboard", "", "<axes xsi:nil=\"true\" /><buttons xsi:nil=\"true\" />"));
    EXPECT_TRUE(nil.GetAxisActions().empty());
    EXPECT_TRUE(nil.GetButtonActions().empty());
    EXPECT_TRUE(ReadControlSet("<controlSet />").GetButtonActions().empty());
    // A missing device type is no error and reads as None, unlike an unknown one, which is
    // refused.
    EXPECT_EQ(ReadControlSet("<controlSet />").DeviceType(), InputDevices::None);
}

struct DamagedCase
{
    const char* name;
    std::string text;
};

class DamagedControlSets : public testing::TestWithParam<DamagedCase>
{
};

TEST_P(DamagedControlSets, FailToRead)
{
    EXPECT_FALSE(ControlSetSerializer().Deserialize(GetParam().text));
}

// Wraps the attributes in an otherwise sound gamepad set, so that they alone can cause the
// failure.
std::string WithButton(const std::string& attributes)
{
    return ControlSetText("Pad", "gamepad", "", "<buttons><button " + attributes + " /></buttons>");
}

// Device names are case-sensitive, so "Gamepad" fails where "gamepad" reads. Actions are given by
// number: "Menu_OK" fails as a name, and 5 fails because no action has that value. Axis keys work
// the other way round and take key names, among which "UpArrow" exists but "Up" does not. A
// document type is refused even though the rest of that text is well-formed.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedControlSets,
    testing::Values(
        DamagedCase{"NoXml", "controlSet"}, DamagedCase{"Unclosed", "<controlSet name=\"a\">"},
        DamagedCase{"DocumentType", "<!DOCTYPE c [<!ENTITY e \"x\">]><controlSet name=\"&e;\" />"},
        DamagedCase{"OtherRoot", "<set name=\"a\" deviceType=\"keyboard\" />"},
        DamagedCase{"UnknownDevice", ControlSetText("Pad", "mouse")},
        DamagedCase{"DeviceInCapitals", ControlSetText("Pad", "Gamepad")},
        DamagedCase{"UnknownAction", WithButton("action=\"5\"")},
        DamagedCase{"ActionByName", WithButton("action=\"Menu_OK\"")},
        DamagedCase{"UnknownInputType", WithButton("inputType=\"tap\"")},
        DamagedCase{"KeyNotANumber", WithButton("key=\"A\"")},
        DamagedCase{"UnknownKeyName",
                    ControlSetText("Keys", "keyboard", "", "<axes><keyboardAxis keyUp=\"Up\" /></axes>")},
        DamagedCase{"DeadzoneNotANumber",
                    ControlSetText("Pad", "gamepad", "", "<axes><gamepadAxis deadzone=\"far\" /></axes>")},
        DamagedCase{"FlagNotABoolean",
                    ControlSetText("Pad", "gamepad", "", "<axes><gamepadAxis invertX=\"yes\" /></axes>")}),
    [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
