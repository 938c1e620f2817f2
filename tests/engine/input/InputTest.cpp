/*
 * Plays scripted keys, clicks, drags, touches, joysticks and text into a runtime and reads them
 * back through the static Input calls. Script entries carry a frame number and take effect when
 * Advance reaches that frame, so a test queues its entries first and then steps frame by frame.
 * Down and up states, wheel turns and typed text belong to a single frame, while held buttons and
 * the pointer position carry over. The last tests cover misuse, reading with no runtime, and
 * nested runtimes.
 */
#include "engine/input/Input.h"

#include "engine/core/Runtime.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using testing::ElementsAre;

/// A runtime on the virtual clock whose input comes from its script; each frame lasts 0.1 s.
class InputTest : public ::testing::Test
{
protected:
    // Looks up the current input system on each call, so it reaches the innermost runtime alive at
    // that moment.
    ScriptedInput& Script() { return InputSystem::Current().Script(); }
    void Frame() { runtime.Advance(0.1); }

    Runtime runtime;
};

// The three states expected of one key in one frame.
struct KeyFrame
{
    KeyCode key;
    long long frame;
    bool down;
    bool held;
    bool up;
};

TEST_F(InputTest, KeysGoDownAreHeldAndGoUpInTheFramesScripted)
{
    Script().PressKey(KeyCode::A, 0); // queued before the first frame: applies in frame 1
    Script().ReleaseKey(KeyCode::A, 3);
    // Press and release fall in the same frame: down and up both read true while held reads false,
    // so a short tap is not lost.
    Script().PressKey(KeyCode::Space, 2);
    Script().ReleaseKey(KeyCode::Space, 2);
    const KeyFrame expected[] = {
        {KeyCode::A, 1, true, true, false},       {KeyCode::A, 2, false, true, false},
        {KeyCode::A, 3, false, false, true},      {KeyCode::A, 4, false, false, false},
        {KeyCode::Space, 1, false, false, false}, {KeyCode::Space, 2, true, false, true},
        {KeyCode::Space, 3, false, false, false},
    };
    // Input can only be read for the current frame, so the loop steps once and checks the rows
    // that belong to that frame.
    for (long long frame = 1; frame <= 4; ++frame)
    {
        Frame();
        for (const KeyFrame& row : expected)
        {
            if (row.frame != frame)
                continue;
            SCOPED_TRACE(EnumInfo::ToString(row.key) + " in frame " + std::to_string(frame));
            EXPECT_EQ(Input::GetKeyDown(row.key), row.down);
            EXPECT_EQ(Input::GetKey(row.key), row.held);
            EXPECT_EQ(Input::GetKeyUp(row.key), row.up);
        }
    }
}

TEST_F(InputTest, AnyKeyCoversKeysAndMouseButtons)
{
    Frame();
    EXPECT_FALSE(Input::AnyKey());
    // One frame has already run, so NextFrame() aims the press at the Frame() call that follows.
    Script().PressKey(KeyCode::Mouse1, ScriptedInput::NextFrame());
    Frame();
    EXPECT_TRUE(Input::AnyKeyDown());
    Frame();
    // No release is scripted: the button stays held, and only its down edge has passed.
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::AnyKeyDown());
}

TEST_F(InputTest, ClickPressesAtThePointAndReleasesAfterItsHold)
{
    // Left button, from frame 1, held for 2 frames: down in frame 1, still held in frame 2, up in
    // frame 3.
    Script().Click({100, 200}, 0, 1, 2);
    Frame();
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(100, 200, 0)));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Mouse buttons can also be read as key codes, and both views must agree.
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(100, 200, 0)));
}

TEST_F(InputTest, DragMovesInEqualStepsWhileHeldAndReleasesAtTheEnd)
{
    // Right button, three steps from frame 1. Each step is (30, 60) / 3 = (10, 20), so the end
    // point is reached in frame 4 and the release comes one frame later, in frame 5.
    Script().Drag({0, 0}, {30, 60}, 1, 3, 1);
    std::vector<Vector2> positions;
    std::vector<bool> held;
    for (int frame = 1; frame <= 5; ++frame)
    {
        Frame();
        positions.emplace_back(Input::MousePosition());
        held.push_back(Input::GetMouseButton(1));
    }
    EXPECT_THAT(positions,
                ElementsAre(IsNear(Vector2(0, 0)), IsNear(Vector2(10, 20)), IsNear(Vector2(20, 40)),
                            IsNear(Vector2(30, 60)), IsNear(Vector2(30, 60))));
    EXPECT_THAT(held, ElementsAre(true, true, true, true, false));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(InputTest, WheelTurnsAddUpWithinTheirFrameOnly)
{
    Script().Scroll({0, 2}, 1);
    Script().Scroll({-1, 1}, 1);
    Frame();
    // Both turns fall in frame 1 and are summed: (0, 2) + (-1, 1) = (-1, 3).
    EXPECT_THAT(Input::MouseScrollDelta(), IsNear(Vector2(-1, 3)));
    Frame();
    EXPECT_THAT(Input::MouseScrollDelta(), IsNear(Vector2(0, 0)));
}

TEST_F(InputTest, FirstFingerActsAsTheLeftButtonAndTouchesAgeEachFrame)
{
    Script().Touch(0, {10, 10}, TouchPhase::Began, 1);
    Script().Touch(1, {50, 50}, TouchPhase::Began, 1);
    Script().Touch(0, {20, 10}, TouchPhase::Moved, 2);
    Script().Touch(0, {20, 10}, TouchPhase::Ended, 3);
    Script().Touch(1, {60, 50}, TouchPhase::Ended, 4);

    Frame();
    ASSERT_EQ(Input::TouchCount(), 2);
    // GetTouch takes an index into the current touches, not a finger id; the two only happen to
    // match here.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(10, 10, 0)));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way moved since the frame before: 20 - 10 = 10.
    EXPECT_THAT(Input::GetTouch(0).deltaPosition, IsNear(Vector2(10, 0)));
    // Nothing is scripted for finger 1 in frame 2, so its phase ages from Began to Stationary by
    // itself.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(20, 10, 0)));
    EXPECT_TRUE(Input::GetMouseButton(0));

    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    Frame(); // the second finger never drove the button; the ended one is gone
    ASSERT_EQ(Input::TouchCount(), 1);
    // Finger 0 has dropped out, so finger 1 has moved up to index 0 but keeps its id.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    // Finger 1 ended at (60, 50), yet the pointer stays where the first finger left it.
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(20, 10, 0)));

    Frame();
    // An ended touch is reported for one frame and then removed.
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, JoysticksKeepTheirPlaceWhenUnpluggedAndLetGoOfTheirButtons)
{
    Script().ConnectJoystick(1, "Pad A", 1);
    Script().ConnectJoystick(2, "Pad B", 1);
    Script().PressKey(KeyCode::Joystick1Button3, 1);
    Script().PressKey(KeyCode::Joystick2Button3, 2);
    Script().DisconnectJoystick(1, 3);
    Frame();
    EXPECT_THAT(Input::GetJoystickNames(), ElementsAre("Pad A", "Pad B"));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::JoystickButton3));
    Frame(); // the second pad's press changes nothing for "any joystick": it was held already
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::JoystickButton3));
    Frame();
    // The unplugged pad leaves an empty name behind, so Pad B is still joystick 2 and its bindings
    // hold.
    EXPECT_THAT(Input::GetJoystickNames(), ElementsAre("", "Pad B"));
    // No release is scripted for this button; the disconnection alone lets go of it.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Joystick1Button3));
    // Joystick 2 still holds its button 3, so the "any joystick" key neither goes up nor stops
    // being held.
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton3));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::JoystickButton3));
}

TEST_F(InputTest, TypedTextLastsOneFrame)
{
    Script().TypeText("ab", 1);
    Script().TypeText("c", 1);
    Frame();
    EXPECT_EQ(Input::InputString(), "abc");
    Frame();
    EXPECT_EQ(Input::InputString(), "");
}

TEST_F(InputTest, MisuseLogsWhatToAskForAndReadsNeutral)
{
    // Default settings name no axes, so "Nope" is missing whatever the resource file holds.
    InputSystem::Current().SetSettings(InputSettings());
    LogCapture log;
    EXPECT_FALSE(Input::GetMouseButton(7));
    // The neutral touch has finger id 0, the same as a real first finger, so callers must check
    // TouchCount() first.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
    EXPECT_FALSE(Input::GetButtonDown("Nope"));
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ElementsAre("Input: mouse button 7 does not exist; ask for 0 (left), 1 (right), 2 (middle) up to 6.",
                    "Input: touch 0 does not exist; TouchCount() is 0.",
                    "Input: the axis \"Nope\" is not set up; add it to Resources/InputSettings.json.",
                    "Input: the button \"Nope\" is not set up; add it to Resources/InputSettings.json."));
}

TEST(InputWithoutRuntime, ReadsNeutralAndIgnoresSetting)
{
    // Holds only if earlier tests have destroyed their runtimes; the reads below depend on it.
    ASSERT_EQ(Runtime::TryCurrent(), nullptr);
    // With no runtime there is nowhere to keep the position, so it is dropped and the read below
    // gives zero.
    Input::SetMousePosition({5, 5});
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(0, 0, 0)));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    EXPECT_TRUE(Input::GetJoystickNames().empty());
}

TEST_F(InputTest, EachRuntimeHasItsOwnInput)
{
    Input::SetMousePosition({5, 6});
    {
        // Becomes the current runtime for this block; when it is destroyed the outer one is
        // current again, with its pointer untouched.
        Runtime inner;
        EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(0, 0, 0)));
    }
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(5, 6, 0)));
}

} // namespace
