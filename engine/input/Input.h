#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <string>
#include <vector>

namespace Engine
{

/// Device input as the current frame sees it: the current runtime's InputSystem. "Down" and "Up" hold in the
/// one frame the change happened. Without a runtime every reading is neutral and setting does nothing.
/// Named axes and buttons come from the input settings (Resources/InputSettings.json); a name they do not
/// hold logs an error and reads 0 or false.
class Input
{
public:
    // Keys and buttons
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key, mouse button or joystick button held.
    static bool AnyKey();
    static bool AnyKeyDown();

    // Mouse
    /// Button 0 left, 1 right, 2 middle, up to 6; another logs an error and reads false.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// The pointer's position in screen pixels (origin bottom-left), z 0.
    static Vector3 MousePosition();
    /// Moves the pointer at once (tests, warping the cursor).
    static void SetMousePosition(const Vector2& position);
    /// The wheel's turn in this frame: y away from the user, x sideways.
    static Vector2 MouseScrollDelta();

    // Touches
    static int TouchCount();
    /// Index from 0 to TouchCount() - 1; another logs an error and gives a default touch.
    static Touch GetTouch(int index);

    // Named axes and buttons
    /// Smoothed by gravity and sensitivity for keys, -1 to 1 (mouse axes are unbounded).
    static float GetAxis(const std::string& axisName);
    /// Without smoothing: -1, 0 or 1 for keys.
    static float GetAxisRaw(const std::string& axisName);
    /// A positive button of the name's bindings is held.
    static bool GetButton(const std::string& buttonName);
    static bool GetButtonDown(const std::string& buttonName);
    static bool GetButtonUp(const std::string& buttonName);

    // Joysticks and text
    /// One name per joystick number (from 1); an unplugged joystick's name is empty.
    static std::vector<std::string> GetJoystickNames();
    /// The text typed in this frame.
    static std::string InputString();
};

} // namespace Engine
