/*
 * Translates SDL events into the engine's own input events. ProcessEvent handles one SDL event and
 * appends the result to m_pending; Poll first pumps SDL's queue through it, if asked to, and then
 * hands over everything pending in arrival order. With pumping off, the owner of the event loop
 * calls ProcessEvent itself and Poll just collects. Joystick numbers, finger ids and the last
 * trigger and d-pad states live in Devices between events, because an SDL event reports one change
 * at a time.
 */
#include "engine/input/SdlInputBackend.h"

#include "engine/core/Application.h"
#include "engine/diagnostics/Log.h"
#include "engine/input/KeyStates.h"
#include "engine/rendering/Screen.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

// Sections: key codes, positions and game-controller layout (helpers); Devices (the open joysticks and the
// fingers down); the backend (pumping, then ProcessEvent's translation).

namespace Engine
{
namespace
{

// Key codes
struct KeyPair
{
    SDL_Keycode sdl;
    KeyCode key;
};

/// The keys whose SDL code is no character code of their own.
constexpr KeyPair SPECIAL_KEYS[] = {
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_F13, KeyCode::F13},
    {SDLK_F14, KeyCode::F14},
    {SDLK_F15, KeyCode::F15},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
#ifdef __APPLE__
    {SDLK_RGUI, KeyCode::RightCommand},
    {SDLK_LGUI, KeyCode::LeftCommand},
#else
    {SDLK_RGUI, KeyCode::RightWindows},
    {SDLK_LGUI, KeyCode::LeftWindows},
#endif
    {SDLK_MODE, KeyCode::AltGr},
    {SDLK_HELP, KeyCode::Help},
    {SDLK_PRINTSCREEN, KeyCode::Print},
    {SDLK_SYSREQ, KeyCode::SysReq},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_APPLICATION, KeyCode::Menu},
};

KeyCode KeyOf(SDL_Keycode sdl)
{
    // From backspace (8) to delete (127) both enums use the character code, so the a key (97)
    // converts by a cast. IsDefined turns codes without a KeyCode into None.
    if (sdl >= SDLK_BACKSPACE && sdl <= SDLK_DELETE)
        return EnumInfo::Of<KeyCode>().IsDefined(sdl) ? static_cast<KeyCode>(sdl) : KeyCode::None;
    // Keys missing from the table end as None, which ProcessEvent drops without queueing an event.
    for (const KeyPair& pair : SPECIAL_KEYS)
        if (pair.sdl == sdl)
            return pair.key;
    return KeyCode::None;
}

/// SDL numbers the mouse buttons left 1, middle 2, right 3, then the extra ones.
KeyCode MouseButtonOf(Uint8 sdlButton)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        return KeyStates::MouseButton(0);
    case SDL_BUTTON_RIGHT:
        return KeyStates::MouseButton(1);
    case SDL_BUTTON_MIDDLE:
        return KeyStates::MouseButton(2);
    default:
        // The extra buttons just shift down by one, since the engine counts from 0: SDL's button 4
        // becomes button 3.
        return KeyStates::MouseButton(sdlButton - 1);
    }
}

// Positions
/// A window point (origin top-left) in screen pixels (origin bottom-left) of the window's drawing area.
Vector2 ScreenPoint(Uint32 windowId, float x, float y)
{
    // The scale stays 1 when the window is unknown or reports an empty size, which also avoids a
    // division by zero.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId))
    {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        if (width > 0 && height > 0)
        {
            scaleX = static_cast<float>(Screen::Width()) / static_cast<float>(width);
            scaleY = static_cast<float>(Screen::Height()) / static_cast<float>(height);
        }
    }
    // SDL counts mouse positions in window units, which on high-density displays differ from
    // pixels. In an 800x600 window drawn at 1600x1200, the point (100, 50) becomes (200, 1100).
    return {x * scaleX, static_cast<float>(Screen::Height()) - y * scaleY};
}

/// A finger's place, given from 0 to 1 across the window from its top-left corner.
Vector2 FingerPoint(float x, float y)
{
    // On a 1600x1200 screen, a finger at (0.25, 0.25) lands at (400, 900).
    return {x * static_cast<float>(Screen::Width()), (1.0f - y) * static_cast<float>(Screen::Height())};
}

// Game controllers
constexpr int TRIGGERS_AXIS = 3;
// The d-pad arrives as button events but is reported as two axes, each -1, 0 or 1.
constexpr int DPAD_X_AXIS = 6;
constexpr int DPAD_Y_AXIS = 7;
// Each trigger also has an axis of its own, because the shared axis 3 reads 0 when both are pulled
// equally far.
constexpr int LEFT_TRIGGER_AXIS = 9;
constexpr int RIGHT_TRIGGER_AXIS = 10;

/// The layout's button for an SDL controller button, or -1 (the d-pad is read as axes).
int ControllerButton(Uint8 sdlButton)
{
    switch (sdlButton)
    {
    case SDL_CONTROLLER_BUTTON_A:
        return 0;
    case SDL_CONTROLLER_BUTTON_B:
        return 1;
    case SDL_CONTROLLER_BUTTON_X:
        return 2;
    case SDL_CONTROLLER_BUTTON_Y:
        return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return 5;
    case SDL_CONTROLLER_BUTTON_BACK:
        return 6;
    case SDL_CONTROLLER_BUTTON_START:
        return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE:
        return 10;
    default:
        return -1;
    }
}

/// The layout's axis for an SDL controller stick axis, or -1 for the triggers.
int ControllerStickAxis(Uint8 sdlAxis)
{
    // The numbers skip 3, which the two triggers share.
    switch (sdlAxis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return 1;
    case SDL_CONTROLLER_AXIS_LEFTY:
        return 2;
    case SDL_CONTROLLER_AXIS_RIGHTX:
        return 4;
    case SDL_CONTROLLER_AXIS_RIGHTY:
        return 5;
    default:
        return -1;
    }
}

float Normalised(Sint16 value)
{
    // The lowest Sint16, -32768, would come out slightly below -1 without the clamp.
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

} // namespace

/// The open joysticks by number and the fingers on the screen, with their SDL handles.
struct SdlInputBackend::Devices
{
    struct Joystick
    {
        // SDL's id for this connection; it identifies the device in later events, while the
        // engine's number is the slot's position plus 1.
        SDL_JoystickID instance = -1;
        // Null for a device opened as a plain joystick. When set, it owns the joystick handle
        // below, so just one of the two may be closed.
        SDL_GameController* controller = nullptr;
        SDL_Joystick* joystick = nullptr;
        // Both trigger values are remembered because an event carries one of them, while the
        // shared axis needs both.
        float leftTrigger = 0.0f;
        float rightTrigger = 0.0f;
        // Held state of left at index 0 and right at index 1.
        int dpadX[2] = {0, 0};
        // Held state of down at index 0 and up at index 1.
        int dpadY[2] = {0, 0};
    };

    // True once SDL's subsystems were started here, so that the destructor shuts down just what
    // this object started.
    bool started = false;
    // Slot i holds joystick i + 1. An unplugged joystick leaves an empty slot behind, so the
    // others keep their numbers.
    std::vector<std::optional<Joystick>> joysticks;
    // Maps a finger, together with its touch device, to the small id given to the engine.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;

    /// The joystick's number from 1, or 0 when it is not open here.
    int NumberOf(SDL_JoystickID instance) const
    {
        for (std::size_t i = 0; i < joysticks.size(); ++i)
            if (joysticks[i] && joysticks[i]->instance == instance)
                return static_cast<int>(i) + 1;
        return 0;
    }
    // The pointer leads into the vector, so don't keep it across a call to Open, which may grow
    // the vector.
    Joystick* Find(SDL_JoystickID instance)
    {
        int number = NumberOf(instance);
        return number > 0 ? &*joysticks[static_cast<std::size_t>(number - 1)] : nullptr;
    }
    bool IsController(SDL_JoystickID instance)
    {
        Joystick* joystick = Find(instance);
        return joystick && joystick->controller;
    }

    /// The number of the newly opened device, or 0.
    int Open(int deviceIndex, std::string& name)
    {
        SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
        // A device that is already open gives 0, so it is neither opened twice nor announced as
        // connected again.
        if (instance < 0 || NumberOf(instance) > 0)
            return 0;
        Joystick opened;
        opened.instance = instance;
        if (SDL_IsGameController(deviceIndex))
            opened.controller = SDL_GameControllerOpen(deviceIndex);
        // A controller that fails to open is still tried as a plain joystick. Such a device then
        // reports its raw axis and button numbers instead of the controller layout.
        opened.joystick = opened.controller ? SDL_GameControllerGetJoystick(opened.controller)
                                            : SDL_JoystickOpen(deviceIndex);
        if (!opened.joystick)
        {
            Log::Warning(std::string("SdlInputBackend: a joystick could not be opened (") + SDL_GetError() +
                         "); plug it in again.");
            return 0;
        }
        const char* sdlName =
            opened.controller ? SDL_GameControllerName(opened.controller) : SDL_JoystickName(opened.joystick);
        // SDL may return null for the name, which must not reach std::string.
        name = sdlName && *sdlName ? sdlName : "Joystick";
        // The lowest empty slot is reused before the list grows: if joystick 2 of 3 is unplugged,
        // the next device becomes 2, not 4.
        auto free = std::find_if(joysticks.begin(), joysticks.end(), [](const auto& slot) { return !slot; });
        if (free == joysticks.end())
            free = joysticks.insert(joysticks.end(), std::nullopt);
        *free = opened;
        return static_cast<int>(free - joysticks.begin()) + 1;
    }

    /// The number the closed device had, or 0.
    int Close(SDL_JoystickID instance)
    {
        int number = NumberOf(instance);
        if (number == 0)
            return 0;
        std::optional<Joystick>& slot = joysticks[static_cast<std::size_t>(number - 1)];
        // Closing the controller also releases the joystick handle it owns, so that one is closed
        // directly only when there is no controller.
        if (slot->controller)
            SDL_GameControllerClose(slot->controller);
        else
            SDL_JoystickClose(slot->joystick);
        // The slot is emptied, not erased; erasing would renumber the joysticks after it.
        slot.reset();
        return number;
    }

    /// The smallest free finger id for a new finger; the same id while it stays down.
    int FingerId(SDL_TouchID touch, SDL_FingerID finger)
    {
        auto key = std::make_pair(touch, finger);
        if (auto found = fingers.find(key); found != fingers.end())
            return found->second;
        // With ids 0 and 2 in use, a new finger gets 1. The search ends because a finite number of
        // fingers can't occupy every id.
        int id = 0;
        while (std::any_of(fingers.begin(), fingers.end(),
                           [&](const auto& entry) { return entry.second == id; }))
            ++id;
        fingers.emplace(key, id);
        return id;
    }
};

SdlInputBackend::SdlInputBackend(bool pumpEvents)
    : m_devices(std::make_unique<Devices>()), m_pumpEvents(pumpEvents)
{
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) == 0)
    {
        // SDL counts subsystem starts, so this one must be matched by one quit in the destructor.
        m_devices->started = true;
        return;
    }
    // A failed start is not fatal: the object stays usable and just reports the problem.
    Log::Warning(std::string("SdlInputBackend: game controllers are not available (") + SDL_GetError() +
                 "); keys, mouse and touches still work.");
}

SdlInputBackend::~SdlInputBackend()
{
    // Devices are closed before the subsystem that owns them is shut down. Close empties slots
    // without resizing the list, so the loop stays valid.
    for (auto& slot : m_devices->joysticks)
        if (slot)
            m_devices->Close(slot->instance);
    if (m_devices->started)
        SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
}

// The handler receives the SDL events that ProcessEvent does not consume, as Poll pumps them. The
// pointer refers to a local of Poll, so it must not be kept after the call. An empty function
// turns this off.
void SdlInputBackend::SetOtherEventHandler(std::function<void(const void* sdlEvent)> handler)
{
    m_otherEvents = std::move(handler);
}

void SdlInputBackend::Poll(std::vector<InputEvent>& events)
{
    SDL_Event event;
    // The flag is tested first so that, with pumping off, SDL's queue is left untouched for
    // whoever runs the event loop.
    while (m_pumpEvents && SDL_PollEvent(&event))
    {
        if (ProcessEvent(&event))
            continue;
        // A quit request ends the application and is still passed to the other handler below.
        if (event.type == SDL_QUIT)
            Application::Quit();
        if (m_otherEvents)
            m_otherEvents(&event);
    }
    // This also delivers what direct calls to ProcessEvent queued since the last Poll. Clearing
    // afterwards keeps an event from being delivered twice.
    events.insert(events.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

// The pointer must refer to an SDL_Event. True means the event belongs to input, even if it was
// ignored and queued nothing; false leaves it to the caller.
bool SdlInputBackend::ProcessEvent(const void* sdlEvent)
{
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    auto key = [&](KeyCode code, bool down)
    {
        // Keys and buttons without an engine code stop here, so the translation helpers can return
        // None freely.
        if (code != KeyCode::None)
            m_pending.push_back(InputEvent::KeyChange(code, down));
    };
    auto axis = [&](int number, int axisNumber, float value)
    { m_pending.push_back(InputEvent::JoystickAxisMove(number, axisNumber, value)); };

    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Auto-repeat of a held key is no new press; repeated characters still come through as
        // text input.
        if (!event.key.repeat)
            key(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        return true;
    case SDL_TEXTINPUT:
        m_pending.push_back(InputEvent::TextTyped(event.text.text));
        return true;
    case SDL_MOUSEMOTION:
        // SDL can imitate a mouse from touches. Those events are dropped here and in the button
        // and wheel cases, because the finger events already report the touch.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            m_pending.push_back(
                InputEvent::MouseMove(ScreenPoint(event.motion.windowID, static_cast<float>(event.motion.x),
                                                  static_cast<float>(event.motion.y))));
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return true;
        // The position is queued ahead of the button so that the press or release applies where it
        // happened, even if no motion event came before it.
        m_pending.push_back(InputEvent::MouseMove(ScreenPoint(
            event.button.windowID, static_cast<float>(event.button.x), static_cast<float>(event.button.y))));
        key(MouseButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        return true;
    case SDL_MOUSEWHEEL:
    {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        // With flipped scrolling SDL reports both directions negated; multiplying by -1 restores
        // them, so -2 becomes 2.
        float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        m_pending.push_back(
            InputEvent::MouseWheel({event.wheel.preciseX * flip, event.wheel.preciseY * flip}));
        return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    {
        // The reverse of the mouse check: touches that SDL makes from the mouse are dropped, since
        // the mouse reports itself.
        if (event.tfinger.touchId == SDL_MOUSE_TOUCHID)
            return true;
        int id = m_devices->FingerId(event.tfinger.touchId, event.tfinger.fingerId);
        TouchPhase phase = event.type == SDL_FINGERDOWN     ? TouchPhase::Began
                           : event.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                            : TouchPhase::Ended;
        m_pending.push_back(
            InputEvent::TouchChange(id, FingerPoint(event.tfinger.x, event.tfinger.y), phase));
        // The id is freed only after the end event was built with it. Without this, ids would
        // never be reused and would keep growing.
        if (phase == TouchPhase::Ended)
            m_devices->fingers.erase({event.tfinger.touchId, event.tfinger.fingerId});
        return true;
    }
    case SDL_JOYDEVICEADDED:
    {
        std::string name;
        // For an added device, which is a device index, unlike the instance id in the other
        // joystick events. Number 0 means nothing was opened, so no event is queued.
        if (int number = m_devices->Open(event.jdevice.which, name))
            m_pending.push_back(InputEvent::JoystickConnect(number, name));
        return true;
    }
    case SDL_JOYDEVICEREMOVED:
        // Here which is the instance id. Devices that were never opened give 0 and are ignored.
        if (int number = m_devices->Close(event.jdevice.which))
            m_pending.push_back(InputEvent::JoystickDisconnect(number));
        return true;
    case SDL_CONTROLLERAXISMOTION:
    {
        int number = m_devices->NumberOf(event.caxis.which);
        Devices::Joystick* joystick = m_devices->Find(event.caxis.which);
        // Events for a device that is not open, such as late ones after its removal, are consumed
        // without effect.
        if (!joystick)
            return true;
        float value = Normalised(event.caxis.value);
        // Sticks have a positive axis number and finish here; what remains below is treated as a
        // trigger.
        if (int stick = ControllerStickAxis(event.caxis.axis); stick > 0)
        {
            axis(number, stick, value);
            return true;
        }
        bool left = event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
        (left ? joystick->leftTrigger : joystick->rightTrigger) = std::max(value, 0.0f);
        axis(number, left ? LEFT_TRIGGER_AXIS : RIGHT_TRIGGER_AXIS, std::max(value, 0.0f));
        // The shared axis is left minus right: with left at 0.75 and right at 0.25 it reads 0.5.
        // It is sent after the stored value was updated, so it reflects this event.
        axis(number, TRIGGERS_AXIS, joystick->leftTrigger - joystick->rightTrigger);
        return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    {
        int number = m_devices->NumberOf(event.cbutton.which);
        Devices::Joystick* joystick = m_devices->Find(event.cbutton.which);
        if (!joystick)
            return true;
        bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        switch (event.cbutton.button)
        {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            // The comparison picks the index, 1 for right and 0 for left. The axis is right minus
            // left, so holding both gives 0 and letting go of one leaves the other in effect.
            joystick->dpadX[event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = down;
            axis(number, DPAD_X_AXIS, static_cast<float>(joystick->dpadX[1] - joystick->dpadX[0]));
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            joystick->dpadY[event.cbutton.button == SDL_CONTROLLER_BUTTON_DPAD_UP] = down;
            // Up counts as positive here: up alone gives 1, down alone -1.
            axis(number, DPAD_Y_AXIS, static_cast<float>(joystick->dpadY[1] - joystick->dpadY[0]));
            return true;
        default:
            // Buttons outside the layout become -1, for which JoystickButton gives None, so the
            // helper queues nothing.
            key(KeyStates::JoystickButton(number, ControllerButton(event.cbutton.button)), down);
            return true;
        }
    }
    case SDL_JOYAXISMOTION:
        // SDL also sends raw joystick events for an open controller. Skipping them keeps its input
        // from being reported twice under differing numbers. For other joysticks, SDL's axis 0
        // becomes axis 1.
        if (!m_devices->IsController(event.jaxis.which))
            if (int number = m_devices->NumberOf(event.jaxis.which))
                axis(number, event.jaxis.axis + 1, Normalised(event.jaxis.value));
        return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // The same split as for the axes, but button numbers are kept as they are because both
        // sides count from 0.
        if (!m_devices->IsController(event.jbutton.which))
            if (int number = m_devices->NumberOf(event.jbutton.which))
                key(KeyStates::JoystickButton(number, event.jbutton.button), event.type == SDL_JOYBUTTONDOWN);
        return true;
    // These are consumed without queueing anything, so Poll does not pass them to the other
    // handler. Controller connections are already covered by the joystick device events.
    case SDL_JOYHATMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYBATTERYUPDATED:
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
    case SDL_CONTROLLERSENSORUPDATE:
    case SDL_KEYMAPCHANGED:
    case SDL_TEXTEDITING:
        return true;
    default:
        // Anything else, such as window events or a quit request, is left to the caller.
        return false;
    }
}

// SDL sends the text events handled above while text input is on; key presses arrive either way.
void SdlInputBackend::SetTextInput(bool active)
{
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace Engine
