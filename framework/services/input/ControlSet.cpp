/*
 * Answers input queries by turning abstract actions into key codes or axis names and polling the
 * engine for them. GetButton finds the entry, ConcreteKey translates its two bindings according to
 * the device, and KeyAction tests the result. GetAxis branches on the kind of entry it finds,
 * while the key scans skip the entries and test a range of codes directly. A gamepad set needs
 * Assign first, because its codes and axis names are built from m_gamepadId.
 */
#include "framework/services/input/ControlSet.h"

#include "framework/services/input/KeyAction.h"

#include "engine/diagnostics/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyStates.h"
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>

namespace Zemu::InputManagement
{
namespace
{

/// 1 for positive, -1 for negative, 0 for zero: a held direction key.
float Direction(Engine::KeyCode negative, Engine::KeyCode positive)
{
    // The negative key is tested first, so holding both keys gives -1 and not 0.
    if (Engine::Input::GetKey(negative))
        return -1.0f;
    return Engine::Input::GetKey(positive) ? 1.0f : 0.0f;
}

/// The named axis's value with the deadzone and the inversion applied.
float AxisValue(const std::string& name, float deadzone, bool invert)
{
    float value = Engine::Input::GetAxis(name);
    // The comparison is strict and the remainder is not rescaled: with a deadzone of 0.2, an input
    // of 0.19 gives 0, while 0.2 passes through unchanged.
    if (std::abs(value) < deadzone)
        return 0.0f;
    return invert ? -value : value;
}

bool IsIgnored(int code)
{
    return std::ranges::find(ControlSet::KEYBOARD_IGNORE, static_cast<Engine::KeyCode>(code)) !=
           ControlSet::KEYBOARD_IGNORE.end();
}

/// The first of the codes from first to last that shows the state, skipping the ignored keys.
Engine::KeyCode FirstShowing(int first, int last, InputTypes interactionType, bool skipIgnored)
{
    for (int code = first; code <= last; ++code)
    {
        if (skipIgnored && IsIgnored(code))
            continue;
        if (KeyAction(static_cast<Engine::KeyCode>(code), interactionType).CheckConditions())
            return static_cast<Engine::KeyCode>(code);
    }
    return Engine::KeyCode::None;
}

} // namespace

bool ControlSet::GetButton(ButtonActions action) const
{
    // The search stops at the first match, so a later entry for the same action has no effect.
    auto entry = std::ranges::find(m_buttonActions, action, &ButtonAction::ActionType);
    if (entry == m_buttonActions.end())
    {
        Engine::Log::Warning(Engine::Format(
            "Set '{0}' has not definition for ButtonAction '{1}'!\nReturning false.", m_name, action));
        return false;
    }
    // Both bindings are tested with the entry's one input type, and the alternative key is looked
    // at only when the main key does not show it.
    return KeyAction(ConcreteKey(entry->Key()), entry->InputType()).CheckConditions() ||
           KeyAction(ConcreteKey(entry->AltKey()), entry->InputType()).CheckConditions();
}

Engine::Vector2 ControlSet::GetAxis(AxisActions action) const
{
    auto entry = std::ranges::find(m_axisActions, action, &AxisAction::ActionType);
    if (entry == m_axisActions.end())
    {
        Engine::Log::Warning(Engine::Format(
            "Set '{0}' has not definition for AxisAction '{1}'!\nReturning (0, 0).", m_name, action));
        return {};
    }
    if (const auto* gamepad = dynamic_cast<const GamepadAxis*>(entry->get()))
        return ReadGamepadAxis(*gamepad);
    if (const auto* keyboard = dynamic_cast<const KeyboardAxis*>(entry->get()))
        return {Direction(keyboard->Left(), keyboard->Right()), Direction(keyboard->Down(), keyboard->Up())};
    return {};
}

Engine::KeyCode ControlSet::GetAnyKey(InputTypes interactionType) const
{
    return GetAnyKey(interactionType, m_deviceType, m_gamepadId);
}

Engine::KeyCode ControlSet::GetAnyKey(InputTypes interactionType, InputDevices deviceType, int gamepadId)
{
    switch (deviceType)
    {
    case InputDevices::Gamepad:
    {
        Engine::KeyCode first = Engine::KeyStates::JoystickButton(gamepadId, 0);
        if (first == Engine::KeyCode::None)
            return Engine::KeyCode::None;
        // A joystick's button codes are consecutive, so the scan runs from button 0 to first + 19,
        // both ends included.
        return FirstShowing(static_cast<int>(first), static_cast<int>(first) + GAMEPAD_BUTTON_AMOUNT - 1,
                            interactionType, false);
    }
    case InputDevices::Keyboard:
        return FirstShowing(KEYBOARD_FIRST, KEYBOARD_LAST, interactionType, true);
    case InputDevices::None:
        break;
    }
    return Engine::KeyCode::None;
}

Engine::KeyCode ControlSet::ConcreteKey(int key) const
{
    switch (m_deviceType)
    {
    case InputDevices::Keyboard:
        // Numbers below 8 give None, so an alternative key left at -1 or 0 counts as unbound in a
        // keyboard set.
        return key >= KEYBOARD_FIRST && key <= KEYBOARD_LAST ? static_cast<Engine::KeyCode>(key)
                                                             : Engine::KeyCode::None;
    case InputDevices::Gamepad:
        // Joystick numbers start at 1. The check keeps out the unassigned -1 and also 0, which the
        // key scan takes as any joystick.
        return m_gamepadId > 0 ? Engine::KeyStates::JoystickButton(m_gamepadId, key) : Engine::KeyCode::None;
    case InputDevices::None:
        break;
    }
    return Engine::KeyCode::None;
}

Engine::Vector2 ControlSet::ReadGamepadAxis(const GamepadAxis& axis) const
{
    if (m_gamepadId < 1)
        return {};
    // For joystick 2 and axis id "1" the name becomes "Joy2_Axis1".
    std::string stem = "Joy" + std::to_string(m_gamepadId) + "_Axis";
    return {AxisValue(stem + axis.IdX(), axis.Deadzone(), axis.InvertX()),
            AxisValue(stem + axis.IdY(), axis.Deadzone(), axis.InvertY())};
}

} // namespace Zemu::InputManagement
