/*
 * Tracks which keys and buttons are held and which changed in the current frame. Set records
 * changes through SetOne, and BeginFrame clears the two change sets but leaves the held one.
 * Joystick codes lie in blocks of equal size, where block 0 stands for any joystick and is derived
 * from the numbered blocks.
 */
#include "engine/input/KeyStates.h"

namespace Engine
{
namespace
{

bool InRange(int code)
{
    return code > 0 && code < KeyStates::KEY_CODE_END;
}

} // namespace

KeyCode KeyStates::MouseButton(int button)
{
    if (button < 0 || button >= MOUSE_BUTTON_AMOUNT)
        return KeyCode::None;
    return static_cast<KeyCode>(FIRST_MOUSE_BUTTON + button);
}

KeyCode KeyStates::JoystickButton(int joystick, int button)
{
    if (joystick < 0 || joystick > JOYSTICK_AMOUNT || button < 0 || button >= JOYSTICK_BUTTON_AMOUNT)
        return KeyCode::None;
    return static_cast<KeyCode>(FIRST_JOYSTICK_BUTTON + JOYSTICK_BUTTON_AMOUNT * joystick + button);
}

void KeyStates::BeginFrame()
{
    m_down.reset();
    m_up.reset();
}

void KeyStates::Set(KeyCode key, bool down)
{
    int code = static_cast<int>(key);
    if (!InRange(code))
        return;
    SetOne(code, down);
    int firstNumbered = FIRST_JOYSTICK_BUTTON + JOYSTICK_BUTTON_AMOUNT;
    // Keyboard keys, mouse buttons and the buttons of block 0 end here; only a numbered joystick's
    // button has a combined one to update.
    if (code < firstNumbered)
        return;
    int button = (code - FIRST_JOYSTICK_BUTTON) % JOYSTICK_BUTTON_AMOUNT;
    bool anyHeld = false;
    for (int joystick = 1; joystick <= JOYSTICK_AMOUNT; ++joystick)
        anyHeld = anyHeld || m_held[static_cast<int>(JoystickButton(joystick, button))];
    // With a button held on joysticks 1 and 2, releasing it on 1 leaves the combined button held
    // and records no release.
    SetOne(static_cast<int>(JoystickButton(0, button)), anyHeld);
}

void KeyStates::ReleaseJoystick(int joystick)
{
    if (joystick < 1 || joystick > JOYSTICK_AMOUNT)
        return;
    // Going through Set marks the held buttons as released and updates the combined ones.
    for (int button = 0; button < JOYSTICK_BUTTON_AMOUNT; ++button)
        Set(JoystickButton(joystick, button), false);
}

bool KeyStates::Held(KeyCode key) const
{
    int code = static_cast<int>(key);
    return InRange(code) && m_held[code];
}

bool KeyStates::WentDown(KeyCode key) const
{
    int code = static_cast<int>(key);
    return InRange(code) && m_down[code];
}

bool KeyStates::WentUp(KeyCode key) const
{
    int code = static_cast<int>(key);
    return InRange(code) && m_up[code];
}

void KeyStates::SetOne(int code, bool down)
{
    // A repeated press of a held key is no change. A press and release within one frame sets both
    // change flags and leaves the key not held.
    if (m_held[code] == down)
        return;
    m_held[code] = down;
    (down ? m_down : m_up)[code] = true;
}

} // namespace Engine
