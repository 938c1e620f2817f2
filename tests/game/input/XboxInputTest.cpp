/*
 * Checks the static XboxInput queries against a virtual controller, from SDL's raw values to
 * signs, presses and the connected state. Each test plugs the pad in through the fixture, changes
 * one control and runs frames before it asks, because the backend picks up device changes frame by
 * frame. Controls are put back to rest between cases, since all cases of a test share one pad.
 * Plain buttons count as down for one frame only, while the triggers stay down as long as they are
 * held.
 */
#include "game/input/XboxInput.h"

#include "game/input/GamepadFixture.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace
{

using Brindlet::Input::XboxButtonValues;
using Brindlet::Input::XboxInput;
using Engine::Vector2;

class XboxInputTest : public Support::GamepadFixture
{
};

// One raw axis position and the signs expected for it. The fraction follows SDL's direction, so a
// positive LEFTY value means down and must come out as y = -1.
struct StickCase
{
    const char* name;
    SDL_GameControllerAxis axis;
    float fraction;
    Vector2 signs;
};

TEST_F(XboxInputTest, StickAxesAreReducedToSignsWithUpPositive)
{
    const StickCase cases[] = {
        {"far right", SDL_CONTROLLER_AXIS_LEFTX, 0.6f, {1, 0}},
        {"a little left", SDL_CONTROLLER_AXIS_LEFTX, -0.3f, {-1, 0}},
        {"inside the dead zone", SDL_CONTROLLER_AXIS_LEFTX, 0.1f, {0, 0}},
        {"pushed down", SDL_CONTROLLER_AXIS_LEFTY, 0.8f, {0, -1}},
        {"pushed up", SDL_CONTROLLER_AXIS_LEFTY, -0.5f, {0, 1}},
    };
    // The reference points into the fixture's optional pad and stays valid until Unplug.
    Support::VirtualController& gamepad = PlugIn();
    for (const StickCase& stick : cases)
    {
        SCOPED_TRACE(stick.name);
        gamepad.SetAxisFraction(stick.axis, stick.fraction);
        Frames(1);
        EXPECT_EQ(XboxInput::GetLeftStick(), stick.signs);
        // The stick must not leak into the d-pad reading; the d-pad test checks the opposite
        // direction.
        EXPECT_EQ(XboxInput::GetDPad(), Vector2::Zero());
        // Without this, a deflected x axis would still be set when the y axis cases run, and their
        // expected x of 0 would fail.
        gamepad.SetAxis(stick.axis, Sint16{0});
        Frames(1);
        EXPECT_EQ(XboxInput::GetLeftStick(), Vector2::Zero());
    }
}

TEST_F(XboxInputTest, DPadButtonsGiveSigns)
{
    const std::pair<SDL_GameControllerButton, Vector2> cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-1, 0}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {1, 0}},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {0, 1}},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {0, -1}},
    };
    Support::VirtualController& gamepad = PlugIn();
    for (const auto& [button, signs] : cases)
    {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(button));
        gamepad.SetButton(button, true);
        Frames(1);
        EXPECT_EQ(XboxInput::GetDPad(), signs);
        EXPECT_EQ(XboxInput::GetLeftStick(), Vector2::Zero());
        gamepad.SetButton(button, false);
        Frames(1);
    }
}

TEST_F(XboxInputTest, TriggersArePressedOnlyAboveHalfAndWhileHeld)
{
    Support::VirtualController& gamepad = PlugIn();
    // 0.45 and 0.55 lie on either side of the half-way threshold; 1.0 and 0.0 are the ends of the
    // range.
    for (float fraction : {0.45f, 0.55f, 1.0f, 0.0f})
    {
        SCOPED_TRACE(fraction);
        bool pressed = fraction > 0.5f;
        gamepad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, fraction);
        // The second frame matters: a plain button would no longer count as down by then, but a
        // held trigger must still do so.
        Frames(2);
        EXPECT_EQ(XboxInput::LeftTriggerDown(), pressed);
        EXPECT_EQ(XboxInput::GetButtonDown(XboxButtonValues::LT), pressed);
        EXPECT_FALSE(XboxInput::RightTriggerDown());
        // One trigger is let go as the other is pulled, so a mix-up of left and right shows in
        // either half of the loop.
        gamepad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0.0f);
        gamepad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, fraction);
        Frames(2);
        EXPECT_EQ(XboxInput::RightTriggerDown(), pressed);
        EXPECT_EQ(XboxInput::GetButtonDown(XboxButtonValues::RT), pressed);
        EXPECT_FALSE(XboxInput::LeftTriggerDown());
        gamepad.SetTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
    }
}

TEST_F(XboxInputTest, ButtonsGoDownInTheFrameTheyArePressedByTheirNumber)
{
    const std::pair<SDL_GameControllerButton, XboxButtonValues> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, XboxButtonValues::A},
        {SDL_CONTROLLER_BUTTON_B, XboxButtonValues::B},
        {SDL_CONTROLLER_BUTTON_X, XboxButtonValues::X},
        {SDL_CONTROLLER_BUTTON_Y, XboxButtonValues::Y},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, XboxButtonValues::LB},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, XboxButtonValues::RB},
        {SDL_CONTROLLER_BUTTON_BACK, XboxButtonValues::BACK},
        {SDL_CONTROLLER_BUTTON_START, XboxButtonValues::START},
    };
    Support::VirtualController& gamepad = PlugIn();
    for (const auto& [button, value] : cases)
    {
        SCOPED_TRACE(SDL_GameControllerGetStringForButton(button));
        gamepad.SetButton(button, true);
        Frames(1);
        // Asks for all eight buttons after each press, so a wrong number fails twice: the pressed
        // button is missed and another one reports down.
        for (const auto& [otherButton, other] : cases)
            EXPECT_EQ(XboxInput::GetButtonDown(other), other == value) << static_cast<int>(other);
        Frames(1);
        EXPECT_FALSE(XboxInput::GetButtonDown(value)) << "still held, but down only once";
        // The release gets its own frame, so the next button starts with nothing held.
        gamepad.SetButton(button, false);
        Frames(1);
    }
}

TEST_F(XboxInputTest, AGamepadIsConnectedWhileTheFirstJoystickHasAName)
{
    EXPECT_FALSE(XboxInput::GamepadConnected());
    PlugIn();
    EXPECT_TRUE(XboxInput::GamepadConnected());
    Unplug();
    EXPECT_FALSE(XboxInput::GamepadConnected());
}

} // namespace
