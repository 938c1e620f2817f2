#pragma once

#include "engine/input/KeyCode.h"

#include <bitset>

namespace Engine
{

/// Which keys, mouse buttons and joystick buttons are held, and which went down or up in this frame.
/// A button of a numbered joystick also drives the same button of "any joystick".
class KeyStates
{
public:
    static constexpr int FIRST_MOUSE_BUTTON = 323;
    static constexpr int MOUSE_BUTTON_AMOUNT = 7;
    static constexpr int FIRST_JOYSTICK_BUTTON = 330;
    static constexpr int JOYSTICK_BUTTON_AMOUNT = 20;
    /// Joysticks with key codes of their own, numbered from 1.
    static constexpr int JOYSTICK_AMOUNT = 8;
    /// One past the last key code.
    static constexpr int KEY_CODE_END =
        FIRST_JOYSTICK_BUTTON + JOYSTICK_BUTTON_AMOUNT * (JOYSTICK_AMOUNT + 1);

    // Key codes
    /// Button 0 to 6; None for any other.
    static KeyCode MouseButton(int button);
    /// Joystick 0 is any joystick; None outside joysticks 0 to 8 and buttons 0 to 19.
    static KeyCode JoystickButton(int joystick, int button);

    // Changes
    /// Forgets which keys went down or up; called as a frame starts.
    void BeginFrame();
    /// A key down while held, or up while free, changes nothing.
    void Set(KeyCode key, bool down);
    /// Lets go of every button of one joystick (it was unplugged).
    void ReleaseJoystick(int joystick);

    // Reading
    bool Held(KeyCode key) const;
    bool WentDown(KeyCode key) const;
    bool WentUp(KeyCode key) const;
    bool AnyHeld() const { return m_held.any(); }
    bool AnyWentDown() const { return m_down.any(); }

private:
    void SetOne(int code, bool down);

    std::bitset<KEY_CODE_END> m_held;
    std::bitset<KEY_CODE_END> m_down;
    std::bitset<KEY_CODE_END> m_up;
};

} // namespace Engine
