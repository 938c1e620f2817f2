/*
 * Checks which control set is picked from a list of XML texts for a device and joystick number,
 * and what is logged on the way. Small builders make files in memory that are sound, cut off, or
 * sound only at the root. The fixture connects joystick 1, and Chosen reduces each choice to the
 * set's name or "none". The table cases compare that name alone, while the last two tests pin the
 * exact messages and their order.
 */
#include "framework/services/input/ControlSetFiles.h"

#include "engine/diagnostics/LogCapture.h"

#include "support/ControlSetTexts.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Zemu::InputManagement;
using File = ControlSetFiles::File;
using InputTests::ControlSetText;
using testing::ElementsAre;

File Pad(const std::string& name, const std::string& gamepadName = "")
{
    return {name, ControlSetText(name, "gamepad", gamepadName)};
}
File Keys(const std::string& name, const std::string& gamepadName = "")
{
    return {name, ControlSetText(name, "keyboard", gamepadName)};
}
File Broken(const std::string& name)
{
    // The text ends before the root tag is closed, so it is not well-formed XML and even the
    // root's attributes are out of reach. Such a file is reported as invalid without ever being
    // assigned.
    return {name, "<controlSet name=\"" + name + "\""};
}
/// XML with the root's attributes of a generic pad, but a button that does not read.
File Unreadable(const std::string& name)
{
    // "tap" is no known input type. The file therefore survives the selection by root attributes
    // and fails only when the whole set is read, which is why the log shows "Assigning" before
    // "Invalid" for it.
    return {name, ControlSetText(name, "gamepad", "", "<buttons><button inputType=\"tap\" /></buttons>")};
}

/// Joystick 1 is an "Xbox Wireless Controller".
class ControlSetFilesTest : public Support::ServicesFixture
{
protected:
    ControlSetFilesTest()
    {
        // The connection is scheduled for the next frame, so the joystick exists only once
        // Frames(1) has run.
        Script().ConnectJoystick(1, "Xbox Wireless Controller", Engine::ScriptedInput::NextFrame());
        Frames(1);
    }
    // The default gamepadId of 1 is the joystick the fixture connects.
    std::string Chosen(std::vector<File> files, InputDevices device, int gamepadId = 1)
    {
        std::unique_ptr<ControlSet> set =
            ControlSetFiles(std::move(files)).Choose(device, gamepadId, {}, ControlSetSerializer());
        // A null set means that nothing fitted; no file in these tests is named "none", so the two
        // outcomes can't be confused.
        return set ? set->Name() : "none";
    }
};

struct ChoiceCase
{
    // Becomes the suffix of the test's name, so it must be unique in the suite and free of spaces.
    const char* name;
    std::vector<File> files;
    InputDevices device;
    int gamepadId;
    std::string expected;
};

class ControlSetChoices : public ControlSetFilesTest, public testing::WithParamInterface<ChoiceCase>
{
};

TEST_P(ControlSetChoices, TheBestFitWinsAndTheFirstWinsTies)
{
    EXPECT_EQ(Chosen(GetParam().files, GetParam().device, GetParam().gamepadId), GetParam().expected);
}

// "Xbox Wireless Controller" contains both "wireless" and "Controller", whatever their case, so in
// the first case two sets fit and the earlier one wins, even with a generic set listed before it.
// Joystick 3 is not connected and has no name to match, which leaves only the generic set. For a
// keyboard the gamepadName is no help: "Wireless" would match joystick 1, yet the generic set is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Files, ControlSetChoices,
    testing::Values(
        ChoiceCase{"FirstOfTwoGamepadFits",
                   {Pad("Pad_Generic"), Pad("Xbox", "wireless"), Pad("Controller", "Controller")},
                   InputDevices::Gamepad,
                   1,
                   "Xbox"},
        ChoiceCase{"AGenericNeverReplacesAGamepadFit",
                   {Pad("Xbox", "Wireless"), Pad("PAD_GENERIC")},
                   InputDevices::Gamepad,
                   1,
                   "Xbox"},
        ChoiceCase{"AnUnmatchedGamepadTakesAGeneric",
                   {Pad("Arcade", "Stick"), Pad("MyGenericPad")},
                   InputDevices::Gamepad,
                   1,
                   "MyGenericPad"},
        ChoiceCase{"AnUnknownJoystickTakesAGeneric",
                   {Pad("Xbox", "Wireless"), Pad("Pad_Generic")},
                   InputDevices::Gamepad,
                   3,
                   "Pad_Generic"},
        ChoiceCase{"AKeyboardTakesOnlyAGeneric",
                   {Keys("Keyboard_Wireless", "Wireless"), Keys("Keyboard_Generic"), Pad("Pad_Generic")},
                   InputDevices::Keyboard,
                   1,
                   "Keyboard_Generic"},
        ChoiceCase{"TheDeviceTypeMustMatch", {Keys("Keyboard_Generic")}, InputDevices::Gamepad, 1, "none"},
        ChoiceCase{"ADamagedFileIsPassedOver",
                   {Broken("Pad_Generic"), Pad("Other_Generic")},
                   InputDevices::Gamepad,
                   1,
                   "Other_Generic"},
        ChoiceCase{"AnUnreadableChoiceIsSkipped",
                   {Unreadable("Pad_Generic"), Pad("Other_Generic")},
                   InputDevices::Gamepad,
                   1,
                   "Other_Generic"},
        ChoiceCase{"NoDevice", {Keys("Keyboard_Generic")}, InputDevices::None, 1, "none"}),
    [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(ControlSetFilesTest, ChoosingNamesTheJoystickAndTheAssignedSet)
{
    Engine::LogCapture log;
    (void)Chosen({Keys("Keyboard_Generic")}, InputDevices::Keyboard);
    (void)Chosen({Pad("Xbox", "wireless")}, InputDevices::Gamepad);
    // ElementsAre demands these messages in this order and no others: the keyboard choice logs no
    // joystick, the gamepad choice names it first.
    EXPECT_THAT(log.Messages(), ElementsAre("Assigning ControlSet 'Keyboard_Generic'",
                                            "Got Input from Gamepad at index '1': Xbox Wireless Controller",
                                            "Assigning ControlSet 'Xbox'"));
}

TEST_F(ControlSetFilesTest, FailuresAreLoggedAndTheRestStillServe)
{
    // Joystick 2 arrives as joystick 1 leaves, so two places remain and the first is empty. That
    // gives two different failures below: ID 3 lies beyond the list, and ID 1 finds nobody
    // connected.
    Script().ConnectJoystick(2, "Arcade Stick", Engine::ScriptedInput::NextFrame());
    Script().DisconnectJoystick(1, Engine::ScriptedInput::NextFrame());
    Frames(1);
    Engine::LogCapture log;
    EXPECT_EQ(
        Chosen({Broken("Broken"), Unreadable("Bad_Generic"), Pad("Pad_Generic")}, InputDevices::Gamepad, 3),
        "Pad_Generic");
    // "Stick" would match joystick 2, but ID 1 is asked for, and there is no generic set to fall
    // back on.
    EXPECT_EQ(Chosen({Pad("Arcade", "Stick")}, InputDevices::Gamepad, 1), "none");
    (void)Chosen({}, InputDevices::None);
    // The joystick failures count from zero, so ID 3 is reported as '2' and ID 1 as '0', while the
    // summary line gives the ID itself.
    EXPECT_THAT(
        log.Messages(),
        ElementsAre("No joystick found at index '2', only 2 joysticks available!",
                    "Invalid ControlSet: 'Broken'.\nWas the file manually modified?",
                    "Assigning ControlSet 'Bad_Generic'",
                    "Invalid ControlSet: 'Bad_Generic'.\nWas the file manually modified?",
                    "Assigning ControlSet 'Pad_Generic'", "Joystick at index '0' is not connected (NULL)!",
                    "Couldn't find any usable ControlSet for Device: 'Gamepad', GamepadID: '1'.\nLooked at 1 "
                    "ControlSets, are you missing a generic one?",
                    "Can't find ControlSet for device \"None\""));
}

} // namespace
