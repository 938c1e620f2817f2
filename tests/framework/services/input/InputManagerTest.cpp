/*
 * Tests the manager that hands control sets to up to four players and answers their input queries.
 * The fixture redirects the asset root to a temporary folder holding three sets and connects three
 * joysticks; a manager created afterwards loads those sets at once. Tests then fill slots, script
 * input for the next frame, advance the clock and query by player index. Misuse is checked through
 * the single message it logs and the neutral value it returns. The last fixture leaves the asset
 * root alone, to test the sets packed with the game.
 */
#include "framework/services/input/InputManager.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"

#include "support/ControlSetTexts.h"
#include "support/EngineMatchers.h"
#include "support/ServicesFixture.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace
{

using namespace Zemu::InputManagement;
using Engine::KeyCode;
using Engine::LogLevel;
using InputTests::ControlSetText;
using testing::ElementsAre;

/// Control sets packed in a resources folder of the test's own: a generic keyboard and gamepad set and one
/// for wireless pads; joysticks 1 "Xbox Wireless Controller", 2 and 3 "Arcade Stick".
class InputManagerTest : public Support::ServicesFixture
{
protected:
    InputManagerTest()
    {
        // Also creates the Resources folder above it, which the copy below needs because copy_file
        // makes no folders.
        std::filesystem::create_directories(ControlSets());
        // Must come before SetRoot: until then Resources() still names the folder of the real
        // assets, from which the settings are taken.
        std::filesystem::copy_file(Engine::AssetFolders::Resources() + "/InputSettings.json",
                                   assets.Path() / "Resources" / "InputSettings.json");
        Engine::AssetFolders::SetRoot(assets.Path().string());
        // The sets bind the same action 0 to different keys (13, button 0 and button 1), so a test
        // can tell which one is in use.
        WriteSet("Keyboard_Generic", ControlSetText("Keyboard_Generic", "keyboard", "",
                                                    "<axes><keyboardAxis action=\"0\" keyUp=\"UpArrow\" "
                                                    "keyDown=\"DownArrow\" keyLeft=\"LeftArrow\" "
                                                    "keyRight=\"RightArrow\" /></axes>"
                                                    "<buttons><button action=\"0\" key=\"13\" /></buttons>"));
        WriteSet("Gamepad_Generic", ControlSetText("Gamepad_Generic", "gamepad", "",
                                                   "<axes><gamepadAxis action=\"0\" idX=\"1\" idY=\"2\" "
                                                   "deadzone=\"0.2\" invertY=\"true\" /></axes>"
                                                   "<buttons><button action=\"0\" key=\"0\" /></buttons>"));
        WriteSet("Pad_Wireless", ControlSetText("Pad_Wireless", "gamepad", "Wireless",
                                                "<buttons><button action=\"0\" key=\"1\" /></buttons>"));
        Script().ConnectJoystick(1, "Xbox Wireless Controller", Engine::ScriptedInput::NextFrame());
        Script().ConnectJoystick(2, "Arcade Stick", Engine::ScriptedInput::NextFrame());
        Script().ConnectJoystick(3, "Arcade Stick", Engine::ScriptedInput::NextFrame());
        // The three connections take effect in this frame; before it there is no joystick name to
        // match.
        Frames(1);
    }
    // The asset root is shared by all tests in the process, so it must be put back, or later ones
    // would look in a deleted folder. This body runs before the member assets is destroyed, so the
    // folder still exists while the assets are unloaded.
    ~InputManagerTest() override
    {
        Engine::Resources::UnloadUnusedAssets();
        Engine::AssetFolders::SetRoot({});
    }

    std::filesystem::path ControlSets() const { return assets.Path() / "Resources" / "ControlSets"; }
    // A set has to be written before MakeManager, since the manager reads the folder as it is
    // added. The assertion is the reason for the void return type: a fatal one can't be used in a
    // function that returns a value.
    void WriteSet(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(Engine::FileSystem::WriteAllText((ControlSets() / (name + ".xml")).string(), text));
    }
    // Each call adds a manager to a new scene object, so a second call really does create a rival
    // to the first.
    InputManager* MakeManager() { return Engine::SceneObject::Create("Input")->AddComponent<InputManager>(); }
    void Press(std::initializer_list<KeyCode> keys)
    {
        for (KeyCode key : keys)
            Script().PressKey(key, Engine::ScriptedInput::NextFrame());
        Frames(1);
    }
    /// The slot filled for the gamepad that pressed key in this frame.
    int JoinByGamepad(InputManager& manager, KeyCode key)
    {
        Press({key});
        InputDevices device = InputDevices::None;
        int gamepadId = 0;
        // ListenForInput fills in device and gamepadId, so it has to run before FillPlayerSlot
        // uses them, and in the very frame of the press.
        EXPECT_EQ(manager.ListenForInput(device, gamepadId), key);
        EXPECT_EQ(device, InputDevices::Gamepad);
        return manager.FillPlayerSlot(device, gamepadId);
    }

    Support::TempFolder assets{"assets"};
};

TEST_F(InputManagerTest, FillingSlotsFromPressesPicksTheBestFit)
{
    InputManager& manager = *MakeManager();
    // Joystick 2 is an "Arcade Stick", which does not contain "Wireless", so it gets the generic
    // set. Joystick 1 does match and gets Pad_Wireless.
    EXPECT_EQ(JoinByGamepad(manager, KeyCode::Joystick2Button4), 0);
    EXPECT_EQ(manager.GetControlSet(0)->Name(), "Gamepad_Generic");
    EXPECT_EQ(manager.GetControlSet(0)->GamepadId(), 2);
    EXPECT_EQ(JoinByGamepad(manager, KeyCode::Joystick1Button0), 1);
    EXPECT_EQ(manager.GetControlSet(1)->Name(), "Pad_Wireless");

    Press({KeyCode::A});
    EXPECT_EQ(manager.GetAnyKeyDown(InputDevices::Keyboard), KeyCode::A);
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard), 2);
    EXPECT_EQ(manager.GetControlSet(2)->Name(), "Keyboard_Generic");

    Engine::LogCapture log;
    // The keyboard and joystick 2 already have slots, and the number 7 does not make a second
    // keyboard. These refusals give -1 without a message, unlike the full house below.
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard, 7), -1);
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Gamepad, 2), -1);
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::None), -1);
    EXPECT_TRUE(log.Messages().empty());
    // Joystick 3 has the same name as joystick 2 and still gets a slot: the number tells gamepads
    // apart, not the name.
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Gamepad, 3), 3);
    // Filling the last slot has logged its choice, which must not mix with the message expected
    // next.
    log.Clear();
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Gamepad, 4), -1);
    EXPECT_THAT(log.Messages(), ElementsAre("Can't fill player slot.\nAll player slots already occupied."));
}

TEST_F(InputManagerTest, ReadsEachPlayersButtonsAndAxes)
{
    InputManager& manager = *MakeManager();
    ASSERT_EQ(manager.FillPlayerSlot(InputDevices::Gamepad, 2), 0);
    ASSERT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard), 1);
    // Return is key 13 of the keyboard set, and button 0 is bound in the generic gamepad set.
    Press({KeyCode::Joystick2Button0, KeyCode::Return});
    EXPECT_TRUE(manager.GetButtonAction(0, ButtonActions::Menu_OK));
    EXPECT_TRUE(manager.GetButtonAction(1, ButtonActions::Menu_OK));
    EXPECT_EQ(manager.GetAnyButtonDown(0), KeyCode::Joystick2Button0);
    EXPECT_EQ(manager.GetAnyButtonDown(1), KeyCode::Return);
    // Both keys are now merely held. The button gives no inputType and so counts as Press, which
    // lasts one frame.
    Frames(1);
    EXPECT_FALSE(manager.GetButtonAction(0, ButtonActions::Menu_OK));
    EXPECT_EQ(manager.GetAnyButtonDown(0), KeyCode::None);

    Script().MoveAxis("Joy2_Axis1", 0.3f, Engine::ScriptedInput::NextFrame());
    Script().MoveAxis("Joy2_Axis2", 0.1f, Engine::ScriptedInput::NextFrame());
    Press({KeyCode::LeftArrow});
    EXPECT_THAT(manager.GetAxisAction(0, AxisActions::Menu_Move), Engine::IsNear(Engine::Vector2(0.3f, 0)));
    // The flag turns each component that is not zero into a full step: 0.3 becomes 1, while 0.1
    // has already been cut to 0 by the deadzone of 0.2 and stays there.
    EXPECT_EQ(manager.GetAxisAction(0, AxisActions::Menu_Move, true), Engine::Vector2(1, 0));
    EXPECT_EQ(manager.GetAxisAction(1, AxisActions::Menu_Move), Engine::Vector2(-1, 0));
}

struct MisuseCase
{
    const char* name;
    // Makes the call and checks the value it returns, if there is one; the message is checked by
    // the test itself.
    std::function<void(InputManager&)> query;
    LogLevel level;
    std::string message;
};

class InputManagerMisuse : public InputManagerTest, public testing::WithParamInterface<MisuseCase>
{
};

TEST_P(InputManagerMisuse, LogsAndGivesTheNeutralValue)
{
    InputManager& manager = *MakeManager();
    // Capturing starts only after the manager has been made, because loading the sets logs a
    // message that would break the count of one.
    Engine::LogCapture log;
    GetParam().query(manager);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, GetParam().level);
    EXPECT_EQ(log.Entries()[0].message, GetParam().message);
}

// Slots run from 0 to 3, so 4, -1 and -2 probe both ends, and the other cases ask for slots that
// nobody has filled. A bad index is an error for clearing and for GetControlSet but a warning for
// the input queries, and an empty slot is a warning throughout. The texts are compared exactly,
// including "Max Index" in some and "Max index" in others.
INSTANTIATE_TEST_SUITE_P(
    Queries, InputManagerMisuse,
    testing::Values(
        MisuseCase{"ClearAbove", [](auto& m) { m.ClearPlayerSlot(4); }, LogLevel::Error,
                   "Can't clear ControlSet at playerIndex 4.\nMax Index is 3."},
        MisuseCase{"ClearBelow", [](auto& m) { m.ClearPlayerSlot(-1); }, LogLevel::Error,
                   "Can't clear ControlSet at playerIndex -1.\nMax Index is 3."},
        MisuseCase{"ClearEmpty", [](auto& m) { m.ClearPlayerSlot(0); }, LogLevel::Warning,
                   "Can't clear ControlSet at playerIndex 0.\nNo ControlSet loaded."},
        MisuseCase{"ControlSetAbove", [](auto& m) { EXPECT_EQ(m.GetControlSet(4), nullptr); },
                   LogLevel::Error, "Can't get ControlSet for player at index 4.\nMax Index is 3."},
        MisuseCase{"AxisAbove",
                   [](auto& m) { EXPECT_EQ(m.GetAxisAction(4, AxisActions::Menu_Move), Engine::Vector2()); },
                   LogLevel::Warning, "Can't get AxisAction for player 4.\nMax Index is 3."},
        MisuseCase{"AxisEmpty",
                   [](auto& m)
                   { EXPECT_EQ(m.GetAxisAction(1, AxisActions::Menu_Move, true), Engine::Vector2()); },
                   LogLevel::Warning, "Can't get AxisAction for player 1.\nNo ControlSet loaded."},
        MisuseCase{"ButtonBelow",
                   [](auto& m) { EXPECT_FALSE(m.GetButtonAction(-2, ButtonActions::Menu_OK)); },
                   LogLevel::Warning, "Can't get ButtonAction for player -2.\nMax index is 3."},
        MisuseCase{"ButtonEmpty", [](auto& m) { EXPECT_FALSE(m.GetButtonAction(2, ButtonActions::Menu_OK)); },
                   LogLevel::Warning, "Can't get ButtonAction for player 2.\nNo ControlSet loaded."},
        MisuseCase{"AnyButtonAbove", [](auto& m) { EXPECT_EQ(m.GetAnyButtonDown(4), KeyCode::None); },
                   LogLevel::Warning, "Can't get AnyButtonDown for player at index 4.\nMax index is 3."},
        MisuseCase{"AnyButtonEmpty", [](auto& m) { EXPECT_EQ(m.GetAnyButtonDown(3), KeyCode::None); },
                   LogLevel::Warning,
                   "Can't get AnyButtonDown for player at index 3.\nNo ControlSet loaded."}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(InputManagerTest, ClearingASlotEmptiesItAtTheEndOfTheFrame)
{
    InputManager& manager = *MakeManager();
    ASSERT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard), 0);
    manager.ClearPlayerSlot(0);
    // Clearing is deferred: for the rest of this frame the slot still holds its set.
    EXPECT_NE(manager.GetControlSet(0), nullptr);
    Frames(1);
    EXPECT_EQ(manager.GetControlSet(0), nullptr);
    // Without the clearing this would give -1, since a keyboard can hold only one slot. Slot 0
    // shows that both the place and the device are free again.
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard), 0);
}

TEST_F(InputManagerTest, TheFirstManagerStaysTheInstance)
{
    Engine::LogCapture log;
    InputManager* first = MakeManager();
    // The second manager is destroyed during the frame. The Ref notices that and reads null, where
    // a plain pointer would dangle.
    Engine::Ref<InputManager> second(MakeManager());
    Frames(1);
    EXPECT_EQ(InputManager::Instance(), first);
    EXPECT_EQ(second.Get(), nullptr);
    // One message for two managers: the second one does not load the sets again.
    EXPECT_THAT(log.Messages(), ElementsAre("Found 3 ControlSets!"));
    // Keyboard_Generic was written first, so the list does not follow the order of writing.
    EXPECT_EQ(first->GetControlSetFiles().Files()[0].name, "Gamepad_Generic");
}

TEST_F(InputManagerTest, ListeningFindsOnlyGamepadButtons)
{
    InputManager& manager = *MakeManager();
    // The starting values are deliberately wrong, so that the reset to None and -1 shows when only
    // a keyboard key is down.
    InputDevices device = InputDevices::Keyboard;
    int gamepadId = 5;
    Press({KeyCode::Space});
    EXPECT_EQ(manager.ListenForInput(device, gamepadId), KeyCode::None);
    EXPECT_EQ(device, InputDevices::None);
    EXPECT_EQ(gamepadId, -1);
    Press({KeyCode::Joystick3Button2});
    EXPECT_EQ(manager.ListenForInput(device, gamepadId), KeyCode::Joystick3Button2);
    EXPECT_EQ(gamepadId, 3);
}

TEST_F(InputManagerTest, ADamagedFileWarnsAndTheRestStillLoad)
{
    // The root tag is never closed, so this file cannot be parsed. It still counts as found, which
    // makes four with the fixture's three, and is reported only when a slot is filled.
    WriteSet("Broken", "<controlSet name=\"Broken\" deviceType=\"keyboard\"");
    Engine::LogCapture log;
    InputManager& manager = *MakeManager();
    EXPECT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard), 0);
    EXPECT_EQ(manager.GetControlSet(0)->Name(), "Keyboard_Generic");
    EXPECT_THAT(log.Messages(), ElementsAre("Found 4 ControlSets!",
                                            "Invalid ControlSet: 'Broken'.\nWas the file manually modified?",
                                            "Assigning ControlSet 'Keyboard_Generic'"));
}

/// The control sets packed with the game.
class ShippedControlSets : public Support::ServicesFixture
{
};

TEST_F(ShippedControlSets, ServeTheKeyboardAndAnyGamepadWithEveryAction)
{
    // No set is made for this name, so the gamepad has to be served by the generic one.
    Script().ConnectJoystick(1, "Some Pad", Engine::ScriptedInput::NextFrame());
    Frames(1);
    InputManager& manager = *Engine::SceneObject::Create("Input")->AddComponent<InputManager>();
    EXPECT_EQ(manager.GetControlSetFiles().Count(), 2);
    ASSERT_EQ(manager.FillPlayerSlot(InputDevices::Keyboard), 0);
    ASSERT_EQ(manager.FillPlayerSlot(InputDevices::Gamepad, 1), 1);
    EXPECT_EQ(manager.GetControlSet(0)->Name(), "Keyboard_Generic");
    EXPECT_EQ(manager.GetControlSet(1)->Name(), "Gamepad_Generic");

    // Capturing begins after the slots are filled, so only the queries below are judged.
    Engine::LogCapture log;
    for (int player : {0, 1})
    {
        // Walking the members of the enum instead of a fixed list means that an action added later
        // is covered too. An action that a set does not bind logs a warning, so no warnings means
        // that both sets bind every one.
        for (const Engine::EnumMember& action : Engine::EnumInfo::Of<ButtonActions>().Members())
            (void)manager.GetButtonAction(player, static_cast<ButtonActions>(action.value));
        for (const Engine::EnumMember& action : Engine::EnumInfo::Of<AxisActions>().Members())
            (void)manager.GetAxisAction(player, static_cast<AxisActions>(action.value));
    }
    EXPECT_TRUE(log.Messages(LogLevel::Warning).empty());
}

} // namespace
