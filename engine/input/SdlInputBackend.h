#pragma once

#include "engine/input/InputBackend.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

/// The device layer over SDL: keys, mouse, wheel, fingers, game controllers and joysticks. ProcessEvent is
/// its one entry point from SDL events to input events; Poll pumps SDL's queue through it (unless the owner
/// pumps and hands events over) and passes on the result.
///
/// Fingers: positions follow the window's drawing area; each finger gets the smallest free id from 0.
/// SDL's mouse events made from touches (and touches made from the mouse) are dropped: the input system
/// itself lets the first finger act as the left button.
///
/// Joysticks take the smallest free number from 1 when plugged in and keep it until unplugged. Game
/// controllers read in one layout whatever the make:
///   buttons: 0 A, 1 B, 2 X, 3 Y, 4 left shoulder, 5 right shoulder, 6 back, 7 start, 8 left stick,
///            9 right stick, 10 guide;
///   axes (-1 to 1): 1 left stick x (right +), 2 left stick y (down +), 3 triggers (left +, right -),
///            4 right stick x, 5 right stick y (down +), 6 d-pad x (right +), 7 d-pad y (up +),
///            9 left trigger (0 to 1), 10 right trigger (0 to 1).
/// Other joysticks give SDL's axis i as axis i + 1 and SDL's button i as button i.
class SdlInputBackend : public InputBackend
{
public:
    /// Starts SDL's event, joystick and game-controller parts. pumpEvents false leaves reading SDL's queue
    /// to the owner, who hands each event to ProcessEvent.
    explicit SdlInputBackend(bool pumpEvents = true);
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Events
    /// Translates one event; sdlEvent points to an SDL_Event. Returns whether it was input. What it makes
    /// reaches the input system at the next Poll.
    bool ProcessEvent(const void* sdlEvent);
    /// Receives every pumped event that is no input (window, quit, ...); a quit event also asks the
    /// application to quit.
    void SetOtherEventHandler(std::function<void(const void* sdlEvent)> handler);
    void Poll(std::vector<InputEvent>& events) override;
    void SetTextInput(bool active) override;

private:
    struct Devices;

    std::unique_ptr<Devices> m_devices;
    std::vector<InputEvent> m_pending;
    std::function<void(const void*)> m_otherEvents;
    bool m_pumpEvents;
};

} // namespace Engine
