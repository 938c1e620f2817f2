/*
 * Keeps the input state of the current frame and brings it up to date from events. PollInput
 * clears what belongs to the last frame, feeds the events of the device and then of the script
 * through Apply, and updates the named axes last. Apply sends each event to the keys, pointer,
 * touches, joysticks, text or named axes. Touches also drive the mouse position and Mouse0, so
 * code that reads only the mouse works with a finger.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

InputSystem& InputSystem::Current()
{
    return Runtime::Current().System<InputSystem>();
}

// Filling m_axes also keeps Axes() from loading the resource, so settings given before the first
// use replace the file altogether.
void InputSystem::SetSettings(InputSettings settings)
{
    m_axes.emplace(std::move(settings));
}

// The script comes after the device, so when both move the pointer in one frame the script's
// position stays. The axes come last because they read the keys and movement just applied. While
// nothing has asked for named axes they stay unloaded, and polling does not load them.
void InputSystem::PollInput()
{
    BeginFrame();
    if (m_device)
        PollSource(*m_device);
    PollSource(m_script);
    if (m_axes)
        m_axes->Update(*this, Time::UnscaledDeltaTime());
}

void InputSystem::Apply(const InputEvent& event)
{
    switch (event.type)
    {
    case InputEvent::Type::Key:
        m_keys.Set(event.key, event.down);
        break;
    case InputEvent::Type::MouseMove:
        m_mousePosition = event.position;
        break;
    case InputEvent::Type::MouseWheel:
        // Wheel turns and typed text add up within a frame, while a pointer move replaces the one
        // before: two turns of 1 read as 2.
        m_scrollDelta = m_scrollDelta + event.position;
        break;
    case InputEvent::Type::Touch:
        ApplyTouch(event);
        break;
    case InputEvent::Type::Text:
        m_inputString += event.text;
        break;
    case InputEvent::Type::JoystickAxis:
        ApplyJoystickAxis(event);
        break;
    case InputEvent::Type::JoystickConnected:
    case InputEvent::Type::JoystickDisconnected:
        ApplyJoystickConnection(event);
        break;
    case InputEvent::Type::NamedAxis:
        Axes().SetScripted(event.text, event.value);
        break;
    }
}

float InputSystem::JoystickAxis(int joystick, int axis) const
{
    if (axis < 1 || axis > JOYSTICK_AXIS_AMOUNT || joystick < 0)
        return 0.0f;
    std::size_t index = static_cast<std::size_t>(axis - 1);
    if (joystick > 0)
    {
        std::size_t slot = static_cast<std::size_t>(joystick - 1);
        return slot < m_joystickAxes.size() ? m_joystickAxes[slot][index] : 0.0f;
    }
    // Compares by distance from 0 but returns the signed value: -0.8 and 0.5 give -0.8. On a tie
    // the lower joystick number wins, because the comparison is strict.
    float farthest = 0.0f;
    for (const AxisValues& values : m_joystickAxes)
        if (std::fabs(values[index]) > std::fabs(farthest))
            farthest = values[index];
    return farthest;
}

void InputSystem::BeginFrame()
{
    m_keys.BeginFrame();
    m_frameStartMousePosition = m_mousePosition;
    m_scrollDelta = Vector2();
    m_inputString.clear();
    // A lifted or cancelled touch stays in the list for the frame in which it ended, so that
    // callers can see that phase, and goes at the start of the next.
    std::erase_if(m_touches, [](const Engine::Touch& touch)
                  { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; });
    for (Engine::Touch& touch : m_touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2();
    }
}

void InputSystem::PollSource(InputBackend& source)
{
    m_events.clear();
    source.Poll(m_events);
    for (const InputEvent& event : m_events)
        Apply(event);
    m_events.clear();
}

// Loads at most once. If loading fails, the empty settings are stored as well, so the file is not
// tried again until SetSettings replaces them.
NamedAxes& InputSystem::Axes()
{
    if (!m_axes)
        m_axes.emplace(InputSettings::Load());
    return *m_axes;
}

void InputSystem::ApplyTouch(const InputEvent& event)
{
    auto touch = std::find_if(m_touches.begin(), m_touches.end(),
                              [&](const Engine::Touch& t) { return t.fingerId == event.fingerId; });
    if (event.phase == TouchPhase::Began && touch == m_touches.end())
    {
        m_touches.push_back({event.fingerId, event.position, Vector2(), TouchPhase::Began});
        // Only a finger that lands while no other holds the pointer takes it over. When the
        // pointer finger lifts, those still down do not inherit the role; the next new finger
        // does.
        if (m_pointerFinger < 0)
        {
            m_pointerFinger = event.fingerId;
            m_mousePosition = event.position;
            m_keys.Set(KeyCode::Mouse0, true);
        }
        return;
    }
    if (touch == m_touches.end() || event.phase == TouchPhase::Began || event.phase == TouchPhase::Stationary)
        return;
    // Several moves in one frame add up: from x 10 to 14 and then 17 gives a delta of 7.
    touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
    touch->position = event.position;
    bool lifted = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
    // A touch that began in this frame keeps the phase Began even if it moves, so its start is not
    // missed; a lift does overwrite it.
    if (lifted || touch->phase != TouchPhase::Began)
        touch->phase = event.phase;
    if (event.fingerId != m_pointerFinger)
        return;
    m_mousePosition = event.position;
    if (!lifted)
        return;
    m_keys.Set(KeyCode::Mouse0, false);
    m_pointerFinger = -1;
}

void InputSystem::ApplyJoystickAxis(const InputEvent& event)
{
    if (event.joystick < 1 || event.axis < 1 || event.axis > JOYSTICK_AXIS_AMOUNT)
        return;
    std::size_t slot = static_cast<std::size_t>(event.joystick - 1);
    if (m_joystickAxes.size() <= slot)
        m_joystickAxes.resize(slot + 1, AxisValues{});
    m_joystickAxes[slot][static_cast<std::size_t>(event.axis - 1)] = std::clamp(event.value, -1.0f, 1.0f);
}

void InputSystem::ApplyJoystickConnection(const InputEvent& event)
{
    bool connected = event.type == InputEvent::Type::JoystickConnected;
    std::size_t slot = static_cast<std::size_t>(event.joystick - 1);
    // The joystick number is tested before slot is used, since for 0 the subtraction wraps to a
    // huge index.
    if (event.joystick < 1 || (!connected && slot >= m_joystickNames.size()))
        return;
    if (m_joystickNames.size() <= slot)
        m_joystickNames.resize(slot + 1);
    // Grown separately from the names, because an axis event may already have lengthened this list
    // before the joystick was announced.
    if (m_joystickAxes.size() <= slot)
        m_joystickAxes.resize(slot + 1, AxisValues{});
    m_joystickNames[slot] = connected ? event.text : std::string();
    m_joystickAxes[slot] = AxisValues{};
    // Without this, a button held while the joystick is unplugged would stay held, as no release
    // event need follow.
    if (!connected)
        m_keys.ReleaseJoystick(event.joystick);
}

void InputSystem::SetTextInputActive(bool active)
{
    m_textInputActive = active;
    if (m_device)
        m_device->SetTextInput(active);
}

} // namespace Engine
