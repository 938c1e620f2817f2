#pragma once

#include "engine/math/Vector2.h"
#include "game/input/XboxButtonValues.h"

namespace Brindlet::Input
{

/// The gamepad as the game reads it, through the named axes and buttons of the input settings: the left
/// stick ("X_Axis", "Y_Axis"), the d-pad ("Axis_6", "Axis_7"), the triggers ("Axis_9", "Axis_10") and
/// the buttons ("Button_" + number).
struct XboxInput
{
    /// A trigger counts as pressed above this value.
    static constexpr float TRIGGER_THRESHOLD = 0.5f;

    /// There is at least one joystick and the first one's name is not empty.
    static bool GamepadConnected();
    /// The signs (-1, 0 or +1) of the left stick's axes; up is +1.
    static Engine::Vector2 GetLeftStick();
    /// The signs (-1, 0 or +1) of the d-pad's axes; up is +1.
    static Engine::Vector2 GetDPad();
    static bool LeftTriggerDown();
    static bool RightTriggerDown();
    /// LT and RT: the trigger is pressed; other buttons: the button went down in this frame.
    static bool GetButtonDown(XboxButtonValues button);
};

} // namespace Brindlet::Input
