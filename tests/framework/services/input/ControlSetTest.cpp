/*
 * Exercises a control set that is already loaded: which physical keys, buttons and axes drive its
 * actions in a given frame. Each test builds a set from XML, assigns it a joystick number, scripts
 * input for the next frame, advances the clock and then queries the set. The order matters,
 * because press and release are true only in the frame in which they happen. The last test covers
 * the scan for any pressed key, which works with or without a set.
 */
#include "framework/services/input/ControlSet.h"

#include "engine/diagnostics/LogCapture.h"

#include "support/ControlSetTexts.h"
#include "support/EngineMatchers.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Zemu::InputManagement;
using Engine::KeyCode;
using InputTests::ControlSetText;
using InputTests::ReadControlSet;
using testing::ElementsAre;

/// Scripted input on the virtual clock: keys pressed or released for the next frame, then that frame.
class ControlSetTest : public Support::ServicesFixture
{
protected:
    // The keys all go down in the same frame and stay down until Release, so a later Press adds to
    // them.
    void Press(std::initializer_list<KeyCode> keys)
    {
        for (KeyCode key : keys)
            Script().PressKey(key, Engine::ScriptedInput::NextFrame());
        Frames(1);
    }
    void Release(KeyCode key)
    {
        Script().ReleaseKey(key, Engine::ScriptedInput::NextFrame());
        Frames(1);
    }
    // Assign is needed because a set that has just been read is bound to no joystick, and its
    // concrete buttons and axes depend on that number.
    static ControlSet Set(const std::string& device, int gamepadId, const std::string& content)
    {
        ControlSet set = ReadControlSet(ControlSetText("Set", device, "", content));
        set.Assign(gamepadId);
        return set;
    }
};

struct ButtonCase
{
    const char* name;
    const char* device;
    int gamepadId;
    // The key attributes as XML text, pasted into the button element.
    const char* keys;
    KeyCode pressed;
    bool fires;
};

class ControlSetButtons : public ControlSetTest, public testing::WithParamInterface<ButtonCase>
{
};

TEST_P(ControlSetButtons, FireForTheirConcreteKeys)
{
    const ButtonCase& entry = GetParam();
    ControlSet set =
        Set(entry.device, entry.gamepadId,
            std::string("<buttons><button action=\"0\" inputType=\"press\" ") + entry.keys + " /></buttons>");
    Press({entry.pressed});
    EXPECT_EQ(set.GetButton(ButtonActions::Menu_OK), entry.fires);
}

// Each joystick has 20 key codes, and those of joystick 1 start at 350, so button 3 of joystick 2
// is 350 + 20 + 3 = 373. The false cases guard the edges of that sum: button 20 of joystick 1
// would land on 370, the first button of joystick 2, and button -1 on 349, the last button of the
// codes for any joystick. Likewise a keyboard set must not react to 350, which is a joystick code.
INSTANTIATE_TEST_SUITE_P(
    Keys, ControlSetButtons,
    testing::Values(
        ButtonCase{"KeyboardKey", "keyboard", 1, "key=\"13\" altKey=\"-1\"", KeyCode::Return, true},
        ButtonCase{"KeyboardAltKey", "keyboard", 1, "key=\"13\" altKey=\"32\"", KeyCode::Space, true},
        ButtonCase{"KeyboardKeyBeyondTheKeyboard", "keyboard", 1, "key=\"350\"", KeyCode::Joystick1Button0,
                   false},
        ButtonCase{"GamepadButtonOfJoystick2", "gamepad", 2, "key=\"3\"", static_cast<KeyCode>(373), true},
        ButtonCase{"GamepadAltButton", "gamepad", 2, "key=\"-1\" altKey=\"4\"", KeyCode::Joystick2Button4,
                   true},
        ButtonCase{"GamepadButton20", "gamepad", 1, "key=\"20\"", KeyCode::Joystick2Button0, false},
        ButtonCase{"GamepadButtonMinusOne", "gamepad", 1, "key=\"-1\"", KeyCode::JoystickButton19, false},
        ButtonCase{"AnotherJoystick", "gamepad", 1, "key=\"3\"", KeyCode::Joystick2Button3, false},
        ButtonCase{"GamepadBoundToNoJoystick", "gamepad", 0, "key=\"0\"", KeyCode::JoystickButton0, false},
        ButtonCase{"NoDevice", "none", 1, "key=\"13\"", KeyCode::Return, false}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(ControlSetTest, ButtonsFireInTheirInputType)
{
    // Action 1 is bound twice, to hold on A (97) and to press on B (98). Pressing B does not fire
    // it, so the first entry for an action decides.
    ControlSet set = Set("keyboard", 1,
                         "<buttons><button action=\"1\" inputType=\"hold\" key=\"97\" />"
                         "<button action=\"2\" inputType=\"release\" key=\"97\" />"
                         "<button action=\"1\" inputType=\"press\" key=\"98\" /></buttons>");
    Press({KeyCode::B});
    EXPECT_FALSE(set.GetButton(ButtonActions::Menu_Back));
    Press({KeyCode::A});
    // One more frame takes A past the frame of its press, so only a hold can still be true.
    Frames(1);
    EXPECT_TRUE(set.GetButton(ButtonActions::Menu_Back));
    EXPECT_FALSE(set.GetButton(ButtonActions::Menu_Start));
    Release(KeyCode::A);
    EXPECT_TRUE(set.GetButton(ButtonActions::Menu_Start));
}

TEST_F(ControlSetTest, AnUnboundActionWarnsAndReadsNeutral)
{
    ControlSet set = Set("keyboard", 1, "");
    Engine::LogCapture log;
    EXPECT_FALSE(set.GetButton(ButtonActions::Menu_Back));
    EXPECT_EQ(set.GetAxis(AxisActions::Player_Aim), Engine::Vector2());
    // Only warnings are compared, and each unbound query must give exactly one.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning),
                ElementsAre("Set 'Set' has not definition for ButtonAction 'Menu_Back'!\nReturning false.",
                            "Set 'Set' has not definition for AxisAction 'Player_Aim'!\nReturning (0, 0)."));
}

TEST_F(ControlSetTest, KeyboardAxesLetLeftAndDownWin)
{
    ControlSet set = Set("keyboard", 1,
                         "<axes><keyboardAxis action=\"0\" keyUp=\"UpArrow\" keyDown=\"DownArrow\" "
                         "keyLeft=\"LeftArrow\" keyRight=\"RightArrow\" /></axes>");
    Press({KeyCode::RightArrow, KeyCode::UpArrow});
    EXPECT_EQ(set.GetAxis(AxisActions::Menu_Move), Engine::Vector2(1, 1));
    // Right and up are still held from the first Press, so all four keys are down. Opposite keys
    // do not cancel out to 0: left and down win, giving (-1, -1).
    Press({KeyCode::LeftArrow, KeyCode::DownArrow});
    EXPECT_EQ(set.GetAxis(AxisActions::Menu_Move), Engine::Vector2(-1, -1));
}

TEST_F(ControlSetTest, GamepadAxesApplyTheDeadzoneAndTheInversion)
{
    ControlSet set =
        Set("gamepad", 2,
            "<axes><gamepadAxis action=\"10\" idX=\"1\" idY=\"2\" deadzone=\"0.2\" invertX=\"true\" "
            "invertY=\"true\" /></axes>");
    // Joystick 2 and idX 1 make up the axis name "Joy2_Axis1". Its -0.5 exceeds the deadzone of
    // 0.2 and is inverted to 0.5, while the -0.1 of the other axis lies within the deadzone and
    // reads 0.
    Script().MoveAxis("Joy2_Axis1", -0.5f, Engine::ScriptedInput::NextFrame());
    Script().MoveAxis("Joy2_Axis2", -0.1f, Engine::ScriptedInput::NextFrame());
    Frames(1);
    EXPECT_THAT(set.GetAxis(AxisActions::Player_Move), Engine::IsNear(Engine::Vector2(0.5f, 0)));
    // The stick has not moved back; without a joystick number the set has no axis to read.
    set.Assign(0);
    EXPECT_EQ(set.GetAxis(AxisActions::Player_Move), Engine::Vector2());
}

TEST_F(ControlSetTest, AnyKeyScansTheDeviceInAscendingOrder)
{
    Press({KeyCode::Escape, KeyCode::Z, KeyCode::A, KeyCode::Joystick2Button5, KeyCode::Joystick2Button7});
    // Escape (27) has a lower code than A (97) and is down too, yet A is found: the scan passes
    // over Escape.
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::Keyboard), KeyCode::A);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::Gamepad, 2), KeyCode::Joystick2Button5);
    // Without a joystick number the scan uses the codes for any joystick, hence JoystickButton5
    // and not Joystick2Button5.
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::Gamepad), KeyCode::JoystickButton5);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::Gamepad, 1), KeyCode::None);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::Gamepad, -1), KeyCode::None);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::None), KeyCode::None);
    EXPECT_EQ(Set("gamepad", 2, "").GetAnyKey(InputTypes::Press), KeyCode::Joystick2Button5);
    // The keys are still down but no longer new, so Press finds nothing while Hold still does.
    Frames(1);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Press, InputDevices::Keyboard), KeyCode::None);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Hold, InputDevices::Keyboard), KeyCode::A);

    Release(KeyCode::A);
    Release(KeyCode::Z);
    // Each Release runs a frame of its own, so Escape is the only key released in the current one,
    // and it is passed over here as well.
    Release(KeyCode::Escape);
    EXPECT_EQ(ControlSet::GetAnyKey(InputTypes::Release, InputDevices::Keyboard), KeyCode::None);
}

} // namespace
