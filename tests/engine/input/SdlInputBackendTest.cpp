/*
 * Feeds SDL events to the device backend and reads the result through Input, which covers the
 * translation of keys, mouse, wheel, fingers, text and game controllers. The fixture hands the
 * backend to the runtime's input system, passes it one event at a time and advances a frame so
 * that the change becomes visible. SDL measures from the top left and Input from the bottom left,
 * so heights are flipped against a fixed screen size. The controller test uses a virtual pad and
 * lets the backend find it.
 */
#include "engine/input/SdlInputBackend.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/rendering/Screen.h"

#include "support/EngineMatchers.h"
#include "support/VirtualController.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Support::VirtualController;
using testing::ElementsAre;

/// A runtime whose device input is an SDL backend fed with hand-made events (no window).
class SdlInputBackendTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected positions below are worked out from this size, both for flipping y and for
        // scaling fingers.
        Screen::SetSize(1280, 720);
        auto made = std::make_unique<SdlInputBackend>(false);
        // Taken before the move, which empties the unique_ptr; the input system owns the backend
        // from then on.
        backend = made.get();
        InputSystem::Current().SetDeviceBackend(std::move(made));
    }
    /// Hands one event over and runs a frame.
    bool Send(const SDL_Event& event)
    {
        bool input = backend->ProcessEvent(&event);
        // Each event gets a frame of its own, so a down or up edge seen after Send belongs to that
        // event.
        runtime.Advance(0.1);
        return input;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = sym;
        event.key.repeat = repeat;
        return event;
    }
    // The last argument names the mouse; SDL_TOUCH_MOUSEID marks events that SDL derives from a
    // touch.
    static SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        return event;
    }
    // x and y are fractions of the window from 0 to 1, not pixels, with y growing downwards.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 7;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    Runtime runtime;
    // Not owned; valid as long as the runtime keeps the backend installed.
    SdlInputBackend* backend = nullptr;
};

struct KeyCase
{
    SDL_Keycode sym;
    KeyCode key;
};

TEST_F(SdlInputBackendTest, KeysTranslateToKeyCodes)
{
    const KeyCase cases[] = {
        {SDLK_a, KeyCode::A},
        {SDLK_1, KeyCode::Alpha1},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_F15, KeyCode::F15},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
    };
    for (const KeyCase& row : cases)
    {
        SCOPED_TRACE(EnumInfo::ToString(row.key));
        EXPECT_TRUE(Send(Key(SDL_KEYDOWN, row.sym)));
        EXPECT_TRUE(Input::GetKeyDown(row.key));
        // The release also clears the key, so the next row starts with nothing held.
        Send(Key(SDL_KEYUP, row.sym));
        EXPECT_TRUE(Input::GetKeyUp(row.key));
    }
}

TEST_F(SdlInputBackendTest, RepeatsAndUnknownKeysChangeNothing)
{
    // A repeat with no press before it must not count as a press.
    Send(Key(SDL_KEYDOWN, SDLK_a, 1));
    // The volume key has no KeyCode to go to, so it is ignored.
    Send(Key(SDL_KEYDOWN, SDLK_VOLUMEUP));
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(SdlInputBackendTest, MouseButtonsMoveThePointerFromTheTopLeftOriginAndPress)
{
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 20));
    // Height is flipped: 720 - 20 = 700.
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(100, 700, 0)));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(2));
    Send(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(Input::GetMouseButton(0)); // made from a touch: the touch itself counts
    // Still the place of the middle click, (0, 720 - 0); the touch-made event at (5, 5) moved
    // nothing either.
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(0, 720, 0)));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 640;
    motion.motion.y = 360;
    Send(motion);
    EXPECT_THAT(Input::MousePosition(), IsNear(Vector3(640, 360, 0)));
}

TEST_F(SdlInputBackendTest, WheelKeepsItsPreciseTurnAndHonoursFlipping)
{
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // The whole-number field stays 0, so the 1.5 can only come from the precise one; the flipped
    // direction then turns its sign.
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(wheel);
    EXPECT_THAT(Input::MouseScrollDelta(), IsNear(Vector2(0, -1.5f)));
}

TEST_F(SdlInputBackendTest, FingersBecomeTouchesWithSmallIdsAndPressTheLeftButton)
{
    // SDL's id 9001 becomes the smallest free id, 0. The position is 0.25 x 1280 = 320 and (1 -
    // 0.5) x 720 = 360.
    Send(Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_THAT(Input::GetTouch(0).position, IsNear(Vector2(320, 360)));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Send(Finger(SDL_FINGERDOWN, 42, 0.5f, 0.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Send(Finger(SDL_FINGERUP, 9001, 0.25f, 0.5f));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // Finger 9001 has left the list, so finger 42 is at index 0 and the new one at index 1, though
    // it gets the freed id 0. Its y of 1 is the bottom edge, hence 0.
    Send(Finger(SDL_FINGERDOWN, 77, 1.0f, 1.0f));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0); // the lifted finger's id is free again
    EXPECT_THAT(Input::GetTouch(1).position, IsNear(Vector2(1280, 0)));
}

TEST_F(SdlInputBackendTest, TextAndOtherEvents)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One character of two UTF-8 bytes, which must arrive whole and unchanged.
    SDL_strlcpy(text.text.text, "\xC3\xA9", sizeof(text.text.text));
    EXPECT_TRUE(Send(text));
    EXPECT_EQ(Input::InputString(), "\xC3\xA9");
    SDL_Event window{};
    window.type = SDL_WINDOWEVENT;
    // A false result tells the caller that the event was not input and is still to be handled.
    EXPECT_FALSE(Send(window));
}

TEST(SdlInputBackend, GameControllersReadInTheCommonLayoutUnderTheirNames)
{
    Runtime runtime;
    InputSystem& input = InputSystem::Current();
    input.SetDeviceBackend(std::make_unique<SdlInputBackend>());
    // Plugged in after the backend is installed; its name can be read once a frame has run.
    VirtualController pad("Test Pad");
    ASSERT_TRUE(pad.Attached()) << SDL_GetError();
    runtime.Advance(0.1);
    ASSERT_THAT(Input::GetJoystickNames(), ElementsAre("Test Pad"));

    pad.SetButton(SDL_CONTROLLER_BUTTON_START, true);
    pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, VirtualController::FULL);
    pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, VirtualController::FULL);
    runtime.Advance(0.1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Joystick1Button7));
    EXPECT_TRUE(Input::GetKey(KeyCode::JoystickButton7));
    // The stick, the trigger and the d-pad together fill four axes, so one of them drives two. The
    // stick's downward end reads +1 here, as the value is not inverted at this level.
    EXPECT_THAT(input.JoystickAxis(1, 2), IsNear(1.0f));
    EXPECT_THAT(input.JoystickAxis(1, 7), IsNear(1.0f));
    EXPECT_THAT(input.JoystickAxis(1, 9), IsNear(1.0f));
    EXPECT_THAT(input.JoystickAxis(1, 3), IsNear(1.0f));

    pad.Detach();
    runtime.Advance(0.1);
    // The place remains with an empty name, while the held button and the stick fall back to rest
    // without a release event.
    EXPECT_THAT(Input::GetJoystickNames(), ElementsAre(""));
    EXPECT_FALSE(Input::GetKey(KeyCode::JoystickButton7));
    EXPECT_EQ(input.JoystickAxis(1, 2), 0.0f);
}

} // namespace
