#pragma once

#include <SDL2/SDL.h>

namespace Support
{

/// A game controller that SDL makes without hardware, for tests that drive the real device path (an
/// SdlInputBackend must have started SDL's controller part first). Detached when destroyed.
class VirtualController
{
public:
    /// The largest axis value SDL reports.
    static constexpr Sint16 FULL = 32767;

    explicit VirtualController(const char* name = "Test Pad")
    {
        SDL_VirtualJoystickDesc description{};
        description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        description.naxes = SDL_CONTROLLER_AXIS_MAX;
        description.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        description.name = name;
        m_index = SDL_JoystickAttachVirtualEx(&description);
        m_instance = SDL_JoystickGetDeviceInstanceID(m_index);
    }
    ~VirtualController() { Detach(); }
    VirtualController(const VirtualController&) = delete;
    VirtualController& operator=(const VirtualController&) = delete;

    bool Attached() const { return m_index >= 0; }
    void Detach()
    {
        if (m_index >= 0)
            SDL_JoystickDetachVirtual(m_index);
        m_index = -1;
    }

    // Only once the backend has opened the controller (a frame after attaching)
    void SetAxis(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(m_instance), axis, value);
    }
    /// fraction from -1 to 1 of FULL.
    void SetAxisFraction(SDL_GameControllerAxis axis, float fraction)
    {
        SetAxis(axis, static_cast<Sint16>(fraction * FULL));
    }
    /// pressure from 0 (released, as the trigger rests) to 1 (fully pressed); SDL stretches a trigger's
    /// whole raw range over that.
    void SetTrigger(SDL_GameControllerAxis trigger, float pressure)
    {
        SetAxis(trigger, static_cast<Sint16>(pressure * 65535.0f - 32768.0f));
    }
    void SetButton(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(m_instance), button, down ? 1 : 0);
    }

private:
    int m_index = -1;
    SDL_JoystickID m_instance = -1;
};

} // namespace Support
