/*
 * Translates the named axes and buttons of the engine's input into gamepad terms. Stick and d-pad
 * readings are reduced to signs, and the triggers become buttons through a threshold. Nothing is
 * stored, so each call reads the input anew.
 */
#include "game/input/XboxInput.h"

#include "engine/input/Input.h"

#include <string>
#include <vector>

namespace Brindlet::Input
{
namespace
{

/// -1, 0 or +1; 0 stays 0.
float SignOf(float value)
{
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

Engine::Vector2 Signs(const char* horizontal, const char* vertical)
{
    // Strength is dropped: 0.2 and 0.9 both give 1. A resting axis gives exactly 0, which lets
    // callers compare with the zero vector.
    return {SignOf(Engine::Input::GetAxis(horizontal)), SignOf(Engine::Input::GetAxis(vertical))};
}

} // namespace

bool XboxInput::GamepadConnected()
{
    std::vector<std::string> names = Engine::Input::GetJoystickNames();
    return !names.empty() && !names.front().empty();
}

Engine::Vector2 XboxInput::GetLeftStick()
{
    return Signs("X_Axis", "Y_Axis");
}

Engine::Vector2 XboxInput::GetDPad()
{
    return Signs("Axis_6", "Axis_7");
}

bool XboxInput::LeftTriggerDown()
{
    return Engine::Input::GetAxis("Axis_9") > TRIGGER_THRESHOLD;
}

bool XboxInput::RightTriggerDown()
{
    return Engine::Input::GetAxis("Axis_10") > TRIGGER_THRESHOLD;
}

bool XboxInput::GetButtonDown(XboxButtonValues button)
{
    switch (button)
    {
    case XboxButtonValues::LT:
        // A trigger reports true on every frame it is held, unlike the buttons below.
        return LeftTriggerDown();
    case XboxButtonValues::RT:
        return RightTriggerDown();
    default:
        // The enum's value is part of the name, X being "Button_2", so renumbering the enum
        // changes which button is read.
        return Engine::Input::GetButtonDown("Button_" + std::to_string(static_cast<int>(button)));
    }
}

} // namespace Brindlet::Input
