#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/input/KeyCode.h"

#include <string>

namespace Engine
{

/// What drives a named axis.
enum class InputAxisType
{
    /// Keys or buttons push the value towards -1 or +1; it falls back to 0 when they are let go.
    KeyOrMouseButton,
    /// The pointer's movement or the wheel in this frame.
    MouseMovement,
    /// A joystick's axis as it stands.
    JoystickAxis,
};

/// One binding of a named axis or button in the input settings. Several bindings may share a name; the
/// name then reads the binding with the largest value.
struct InputAxis
{
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    /// Units per second at which the value falls back to 0 without input (keys only).
    float gravity = 1000.0f;
    /// Values nearer to 0 than this read as 0.
    float dead = 0.001f;
    /// Keys: units per second towards the target. Mouse and joystick: a factor; the settings file makes 1 its
    /// default there.
    float sensitivity = 1000.0f;
    /// Keys: the value jumps to 0 first when the opposite direction is pressed.
    bool snap = false;
    /// Negates the value.
    bool invert = false;
    InputAxisType type = InputAxisType::KeyOrMouseButton;
    /// From 1. Mouse: 1 across, 2 up, 3 the wheel. Joystick: the axis number (see SdlInputBackend).
    int axis = 1;
    /// The joystick from 1; 0 reads every joystick and takes the largest value.
    int joyNum = 0;
};

} // namespace Engine

ENGINE_ENUM(Engine::InputAxisType, KeyOrMouseButton, MouseMovement, JoystickAxis)
