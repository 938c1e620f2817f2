/*
 * Covers named axes and buttons from the JSON that defines them to the values the game reads. The
 * fixture writes a settings file into its own resources folder and points the asset root there; a
 * scripted device then moves keys, sticks and the wheel one frame at a time. Axis values pass
 * through dead zone, sensitivity, inversion or smoothing, depending on the type, while raw values
 * skip the smoothing and the sensitivity. Further tests parse faulty and sparse settings, and
 * check that the shipped file holds the names that are looked up.
 */
#include "engine/input/NamedAxes.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/files/AssetFolders.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

#include "support/EngineMatchers.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace
{

using namespace Engine;

// "Horizontal" appears twice on purpose: entries with the same name are bindings of one axis. Its
// key entry gives round steps for frames of 0.1 s: sensitivity 2 rises by 0.2 per frame and
// gravity 1 falls by 0.1.
constexpr const char* SETTINGS = R"({"axes": [
    {"name": "Horizontal", "negativeButton": "LeftArrow", "positiveButton": "RightArrow", "altPositiveButton": "d",
     "gravity": 1, "sensitivity": 2, "snap": true, "dead": 0.001},
    {"name": "Horizontal", "type": "JoystickAxis", "axis": 1, "dead": 0.2},
    {"name": "Steer", "type": "JoystickAxis", "axis": 1, "joyNum": 2, "dead": 0.2, "sensitivity": 2, "invert": true},
    {"name": "Scroll", "type": "MouseMovement", "axis": 3, "sensitivity": 0.5},
    {"name": "Submit", "positiveButton": "Return", "altPositiveButton": "JoystickButton0"}
]})";

/// A runtime whose input settings come from a resources folder of its own; each frame lasts 0.1 s.
class NamedAxesTest : public ::testing::Test
{
protected:
    // The runtime member is already built when this runs, so these settings only count because
    // they are read later, on first use.
    void SetUp() override
    {
        std::filesystem::create_directories(folder.Path() / "Resources");
        ASSERT_TRUE(FileSystem::WriteAllText((folder.Path() / "Resources" / "InputSettings.json").string(),
                                             SETTINGS));
        AssetFolders::SetRoot(folder.Path().string());
    }
    void TearDown() override
    {
        // Lets go of what was loaded from the temporary folder before the root is cleared, so that
        // later tests don't meet this folder's settings.
        Resources::UnloadUnusedAssets();
        AssetFolders::SetRoot({});
    }
    ScriptedInput& Script() { return InputSystem::Current().Script(); }
    void Frame() { runtime.Advance(0.1); }

    // Declared before the runtime so that it is destroyed after it, and the files outlast their
    // user.
    Support::TempFolder folder{"input"};
    Runtime runtime;
};

TEST_F(NamedAxesTest, KeyAxisRisesBySensitivityFallsByGravityAndSnapsToTheOtherSide)
{
    Input::GetAxis("Horizontal"); // loads the settings before the first frame
    Script().PressKey(KeyCode::RightArrow, 1);
    Script().ReleaseKey(KeyCode::RightArrow, 3);
    Script().PressKey(KeyCode::LeftArrow, 5);
    // Held for two frames: 0.2, then 0.4. Released in frame 3, it falls by 0.1 to 0.3 and then
    // 0.2. In frame 5 the opposite key snaps the value to 0 before the step of 0.2, giving -0.2;
    // without the snap it would read 0.
    const float smoothed[] = {0.2f, 0.4f, 0.3f, 0.2f, -0.2f};
    // Raw values jump straight to the key's side, with no ramp in either direction.
    const float raw[] = {1, 1, 0, 0, -1};
    for (int frame = 0; frame < 5; ++frame)
    {
        Frame();
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        EXPECT_THAT(Input::GetAxis("Horizontal"), IsNear(smoothed[frame]));
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), raw[frame]);
    }
}

TEST_F(NamedAxesTest, JoystickAxesCutTheDeadZoneAndTheLargestBindingWins)
{
    // One stick movement and the values expected after it, for an axis open to any joystick and
    // one tied to joystick 2.
    struct Case
    {
        int joystick;
        float value;
        float horizontal;
        float steer;
        float steerRaw;
    };
    // The dead zone cuts small values but does not rescale the rest: 0.5 stays 0.5 with a dead
    // zone of 0.2. In the last row -0.6 beats the 0 of the key binding, so bindings compare by
    // size and not by sign. Steer turns it into 0.6 and doubles it to 1.2, which is not clamped to
    // 1.
    const Case cases[] = {
        {1, 0.1f, 0.0f, 0.0f, 0.0f},   // inside the dead zone
        {1, 0.5f, 0.5f, 0.0f, 0.0f},   // any joystick drives Horizontal, only joystick 2 drives Steer
        {2, -0.6f, -0.6f, 1.2f, 0.6f}, // inverted, the raw value without the sensitivity
    };
    for (const Case& row : cases)
    {
        Script().MoveAxis(row.joystick, 1, row.value, ScriptedInput::NextFrame());
        Frame();
        SCOPED_TRACE("joystick " + std::to_string(row.joystick) + " at " + std::to_string(row.value));
        EXPECT_THAT(Input::GetAxis("Horizontal"), IsNear(row.horizontal));
        EXPECT_THAT(Input::GetAxis("Steer"), IsNear(row.steer));
        EXPECT_THAT(Input::GetAxisRaw("Steer"), IsNear(row.steerRaw));
    }
}

TEST_F(NamedAxesTest, MouseAxesReadThisFramesWheelScaled)
{
    // Axis 3 of the mouse type is the vertical wheel: 3 x 0.5 = 1.5, and raw leaves the 0.5 out.
    Script().Scroll({0, 3}, 1);
    Frame();
    EXPECT_THAT(Input::GetAxis("Scroll"), IsNear(1.5f));
    EXPECT_THAT(Input::GetAxisRaw("Scroll"), IsNear(3.0f));
    Frame();
    EXPECT_EQ(Input::GetAxis("Scroll"), 0.0f);
}

TEST_F(NamedAxesTest, ButtonsFollowTheirPositiveKeysFromAnyDevice)
{
    // "Submit" is bound to JoystickButton0, which stands for button 0 of any joystick, so pad 3
    // triggers it through the alternative key.
    Script().PressKey(KeyCode::Joystick3Button0, 1);
    Script().ReleaseKey(KeyCode::Joystick3Button0, 2);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Submit"));
    EXPECT_TRUE(Input::GetButton("Submit"));
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Submit"));
    EXPECT_FALSE(Input::GetButton("Submit"));
    EXPECT_FALSE(Input::GetButton("Horizontal"));
}

TEST_F(NamedAxesTest, ScriptedAxisOverridesItsBindingsUntilSetBackToZero)
{
    // The scripted value is taken as it is: 0.7 in the first frame, where a key would only have
    // reached 0.2.
    Script().MoveAxis("Horizontal", 0.7f, 1);
    // This name is not in the settings; a scripted axis needs no entry there to be read.
    Script().MoveAxis("Unbound", -1.0f, 1);
    Script().MoveAxis("Horizontal", 0.0f, 2);
    Frame();
    EXPECT_THAT(Input::GetAxis("Horizontal"), IsNear(0.7f));
    EXPECT_THAT(Input::GetAxisRaw("Unbound"), IsNear(-1.0f));
    // Capturing starts here so that the check covers the frame in which "Horizontal" returns to
    // its resting bindings, which must log nothing.
    LogCapture log;
    Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(log.Messages().empty());
}

TEST_F(NamedAxesTest, MalformedSettingsAreLoggedAndReadAsNone)
{
    // Sound JSON of the wrong shape: "axes" is a number where a list is needed.
    ASSERT_TRUE(
        FileSystem::WriteAllText((folder.Path() / "Resources" / "Broken.json").string(), R"({"axes": 1})"));
    LogCapture log;
    EXPECT_TRUE(InputSettings::Load("Broken").Axes().empty());
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        testing::ElementsAre("The input settings \"Broken\" are malformed (the text holds no \"axes\" "
                             "list); named axes and buttons read 0 until the file is mended."));
}

// A settings text and the exact message that parsing it must give.
struct ParseCase
{
    const char* json;
    const char* error;
};

TEST(InputSettings, ParseNamesTheFirstFault)
{
    // Each row reaches a different check. Positions count from 0, so the second axis is axes[1],
    // and the name is quoted once it is known. Types are strict: the string "3" is no number and 1
    // is no true.
    const ParseCase cases[] = {
        {R"([])", "the text holds no \"axes\" list"},
        {R"({"axes": [{"name": ""}]})", "axes[0] has no \"name\""},
        {R"({"axes": [{"name": "A"}, {"name": "B", "positiveButton": "Enter"}]})",
         "axes[1] (\"B\") \"positiveButton\" names no key: \"Enter\""},
        {R"({"axes": [{"name": "A", "type": "Wheel"}]})",
         "axes[0] (\"A\") \"type\" is none of KeyOrMouseButton, MouseMovement, JoystickAxis"},
        {R"({"axes": [{"name": "A", "gravity": "3"}]})", "axes[0] (\"A\") \"gravity\" is no number"},
        {R"({"axes": [{"name": "A", "axis": 0}]})", "axes[0] (\"A\") \"axis\" is no whole number from 1"},
        {R"({"axes": [{"name": "A", "snap": 1}]})", "axes[0] (\"A\") \"snap\" is no true or false"},
    };
    for (const ParseCase& row : cases)
    {
        Result<InputSettings> parsed = InputSettings::Parse(row.json);
        ASSERT_FALSE(parsed) << row.json;
        EXPECT_EQ(parsed.Error(), row.error);
    }
    // For text cut short only the presence of a message is checked, not its wording.
    EXPECT_FALSE(InputSettings::Parse("{\"axes\": [").Error().empty());
}

TEST(InputSettings, MembersLeftOutKeepTheirDefaultsPerType)
{
    // The type and the key are written in lower case here, and both must still be recognised.
    Result<InputSettings> parsed = InputSettings::Parse(
        R"({"axes": [{"name": "Fire"}, {"name": "Stick", "type": "joystickaxis", "positiveButton": "joystick1button2"}]})");
    ASSERT_TRUE(parsed) << parsed.Error();
    const InputAxis& fire = parsed->Axes()[0];
    EXPECT_EQ(fire.type, InputAxisType::KeyOrMouseButton);
    // The key default is far steeper than the stick's 1: at 1000 per second a frame of 0.1 s
    // allows a step of 100, so no ramp is seen.
    EXPECT_EQ(fire.sensitivity, 1000.0f);
    EXPECT_EQ(fire.gravity, 1000.0f);
    const InputAxis& stick = parsed->Axes()[1];
    EXPECT_EQ(stick.type, InputAxisType::JoystickAxis);
    EXPECT_EQ(stick.sensitivity, 1.0f);
    EXPECT_EQ(stick.positiveButton, KeyCode::Joystick1Button2);
    // Axes count from 1, while joystick number 0 means any joystick.
    EXPECT_EQ(stick.axis, 1);
    EXPECT_EQ(stick.joyNum, 0);
}

TEST(InputSettings, ShippedFileHoldsTheNamesTheGameAndFrameworkRead)
{
    LogCapture log;
    Runtime runtime;
    InputSettings settings = InputSettings::Load();
    // Messages().front() is evaluated only when the check fails, which is when there is a message
    // to show.
    ASSERT_TRUE(log.Messages().empty()) << log.Messages().front();
    // A set, because several bindings may share one name.
    std::set<std::string> names;
    for (const InputAxis& axis : settings.Axes())
        names.insert(axis.name);
    for (const char* name :
         {"Horizontal", "Vertical", "Mouse ScrollWheel", "Submit", "Cancel", "X_Axis", "Y_Axis", "Axis_6",
          "Axis_7", "Axis_9", "Axis_10", "Button_0", "Button_9", "Joy1_Axis1", "Joy4_Axis10", "Joy8_Axis10"})
        EXPECT_TRUE(names.contains(name)) << name;

    // The joystick comes first and the axis second, so this drives Joy3_Axis5. Joy1_Axis5 must
    // stay at 0, which shows that the joystick number is respected.
    InputSystem::Current().Script().MoveAxis(3, 5, 0.25f, 1);
    InputSystem::Current().Script().MoveAxis(1, 2, 0.5f, 1);
    runtime.Advance(0.1);
    EXPECT_THAT(Input::GetAxis("Joy3_Axis5"), IsNear(0.25f));
    EXPECT_EQ(Input::GetAxis("Joy1_Axis5"), 0.0f);
    EXPECT_THAT(Input::GetAxis("Y_Axis"), IsNear(-0.5f)); // stick down reads negative: up is positive
}

} // namespace
