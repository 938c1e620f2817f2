#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyStates.h"
#include "engine/input/NamedAxes.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

/// The device input of one runtime: the state of keys, mouse, touches and joysticks in this frame and the
/// named axes of the input settings. At the start of each frame it forgets the last frame's changes, then
/// applies the events of its device backend (if any) and of its script, in that order.
/// A touch counts as the left mouse button: the first finger down presses it and moves the pointer.
class InputSystem : public EngineSystem
{
public:
    /// Axes per joystick, numbered from 1.
    static constexpr int JOYSTICK_AXIS_AMOUNT = 28;

    InputSystem() = default;

    /// The current runtime's input system, made on first use.
    static InputSystem& Current();

    // Sources
    /// The device layer (SdlInputBackend in the game); null leaves the script alone.
    void SetDeviceBackend(std::unique_ptr<InputBackend> backend) { m_device = std::move(backend); }
    InputBackend* DeviceBackend() const { return m_device.get(); }
    /// Input queued for given frames (tests, headless runs).
    ScriptedInput& Script() { return m_script; }

    // Settings
    /// Replaces the named axes and buttons; their smoothing starts again from 0.
    void SetSettings(InputSettings settings);
    /// Loaded from the resource "InputSettings" on first use.
    const InputSettings& Settings() { return Axes().Settings(); }

    // Frames
    void PollInput() override;
    /// Applies one event at once.
    void Apply(const InputEvent& event);

    // Keys and buttons
    bool GetKey(KeyCode key) const { return m_keys.Held(key); }
    bool GetKeyDown(KeyCode key) const { return m_keys.WentDown(key); }
    bool GetKeyUp(KeyCode key) const { return m_keys.WentUp(key); }
    bool AnyKey() const { return m_keys.AnyHeld(); }
    bool AnyKeyDown() const { return m_keys.AnyWentDown(); }

    // Pointer
    Vector2 MousePosition() const { return m_mousePosition; }
    /// Moves the pointer at once, without an event.
    void SetMousePosition(Vector2 position) { m_mousePosition = position; }
    /// How far the pointer moved in this frame.
    Vector2 MouseDelta() const { return m_mousePosition - m_frameStartMousePosition; }
    Vector2 MouseScrollDelta() const { return m_scrollDelta; }
    const std::vector<Touch>& Touches() const { return m_touches; }

    // Named axes and buttons (none for a name the settings do not hold)
    std::optional<float> GetAxis(const std::string& name) { return Axes().Value(name, *this); }
    std::optional<float> GetAxisRaw(const std::string& name) { return Axes().RawValue(name, *this); }
    std::optional<bool> GetButton(const std::string& name, NamedAxes::ButtonQuery query)
    {
        return Axes().Button(name, query, *this);
    }

    // Joysticks
    /// By joystick number from 1; an unplugged joystick keeps its place with an empty name.
    const std::vector<std::string>& JoystickNames() const { return m_joystickNames; }
    /// Axis from 1 of joystick from 1, or of every joystick (0: the value farthest from 0); 0 when unknown.
    float JoystickAxis(int joystick, int axis) const;

    // Text
    /// What was typed in this frame.
    const std::string& InputString() const { return m_inputString; }
    /// Asks the device layer for typed text (an input field has the focus) or stops asking.
    void SetTextInputActive(bool active);
    bool TextInputActive() const { return m_textInputActive; }

private:
    using AxisValues = std::array<float, JOYSTICK_AXIS_AMOUNT>;

    void BeginFrame();
    void PollSource(InputBackend& source);
    NamedAxes& Axes();
    void ApplyTouch(const InputEvent& event);
    void ApplyJoystickAxis(const InputEvent& event);
    void ApplyJoystickConnection(const InputEvent& event);

    std::unique_ptr<InputBackend> m_device;
    ScriptedInput m_script;
    std::optional<NamedAxes> m_axes;
    std::vector<InputEvent> m_events;

    KeyStates m_keys;
    Vector2 m_mousePosition;
    Vector2 m_frameStartMousePosition;
    Vector2 m_scrollDelta;
    std::vector<Touch> m_touches;
    /// The finger that acts as the left mouse button, or -1.
    int m_pointerFinger = -1;
    std::vector<std::string> m_joystickNames;
    std::vector<AxisValues> m_joystickAxes;
    std::string m_inputString;
    bool m_textInputActive = false;
};

} // namespace Engine
