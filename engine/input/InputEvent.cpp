/*
 * Builds input events, one factory for each kind. Each starts from a default event and sets the
 * type and the fields that kind uses, leaving the rest at their defaults. Nothing is checked here:
 * InputSystem::Apply and the calls it makes deal with ranges.
 */
#include "engine/input/InputEvent.h"

#include <utility>

namespace Engine
{

InputEvent InputEvent::KeyChange(KeyCode key, bool down)
{
    InputEvent event;
    event.type = Type::Key;
    event.key = key;
    event.down = down;
    return event;
}

InputEvent InputEvent::MouseMove(Vector2 screenPoint)
{
    InputEvent event;
    event.type = Type::MouseMove;
    event.position = screenPoint;
    return event;
}

// The delta travels in position, which InputSystem adds to the frame's scroll instead of taking it
// as a place.
InputEvent InputEvent::MouseWheel(Vector2 delta)
{
    InputEvent event;
    event.type = Type::MouseWheel;
    event.position = delta;
    return event;
}

InputEvent InputEvent::TouchChange(int fingerId, Vector2 screenPoint, TouchPhase phase)
{
    InputEvent event;
    event.type = Type::Touch;
    event.fingerId = fingerId;
    event.position = screenPoint;
    event.phase = phase;
    return event;
}

InputEvent InputEvent::TextTyped(std::string text)
{
    InputEvent event;
    event.type = Type::Text;
    event.text = std::move(text);
    return event;
}

// The value is stored as given; InputSystem clamps it to -1 to 1 when the event is applied.
InputEvent InputEvent::JoystickAxisMove(int joystick, int axis, float value)
{
    InputEvent event;
    event.type = Type::JoystickAxis;
    event.joystick = joystick;
    event.axis = axis;
    event.value = value;
    return event;
}

InputEvent InputEvent::JoystickConnect(int joystick, std::string name)
{
    InputEvent event;
    event.type = Type::JoystickConnected;
    event.joystick = joystick;
    event.text = std::move(name);
    return event;
}

InputEvent InputEvent::JoystickDisconnect(int joystick)
{
    InputEvent event;
    event.type = Type::JoystickDisconnected;
    event.joystick = joystick;
    return event;
}

// The axis name travels in text, from where Apply passes it to SetScripted.
InputEvent InputEvent::NamedAxisMove(std::string name, float value)
{
    InputEvent event;
    event.type = Type::NamedAxis;
    event.text = std::move(name);
    event.value = value;
    return event;
}

} // namespace Engine
