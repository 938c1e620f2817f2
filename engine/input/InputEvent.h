#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <string>

namespace Engine
{

/// One change of device input, as the backends hand it to the input system. Each kind uses only some
/// fields; the factories fill them.
struct InputEvent
{
    enum class Type
    {
        /// A key, mouse button or joystick button went down or up.
        Key,
        /// The pointer moved to position.
        MouseMove,
        /// The wheel turned by position (x sideways, y away from the user).
        MouseWheel,
        /// A finger began, moved, lifted or was cancelled at position.
        Touch,
        /// Text typed (text).
        Text,
        /// Axis axis (from 1) of joystick joystick (from 1) reads value (-1 to 1).
        JoystickAxis,
        /// Joystick joystick is connected with the name text.
        JoystickConnected,
        JoystickDisconnected,
        /// A script sets the named axis text to value (0 gives it back to the devices).
        NamedAxis,
    };

    // Making events
    static InputEvent KeyChange(KeyCode key, bool down);
    static InputEvent MouseMove(Vector2 screenPoint);
    static InputEvent MouseWheel(Vector2 delta);
    static InputEvent TouchChange(int fingerId, Vector2 screenPoint, TouchPhase phase);
    static InputEvent TextTyped(std::string text);
    static InputEvent JoystickAxisMove(int joystick, int axis, float value);
    static InputEvent JoystickConnect(int joystick, std::string name);
    static InputEvent JoystickDisconnect(int joystick);
    static InputEvent NamedAxisMove(std::string name, float value);

    Type type = Type::Key;
    KeyCode key = KeyCode::None;
    bool down = false;
    /// Screen pixels, origin bottom-left; the delta for wheel events.
    Vector2 position;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    int joystick = 0;
    int axis = 0;
    float value = 0.0f;
    /// Typed text, a joystick's name or an axis name.
    std::string text;
};

} // namespace Engine
