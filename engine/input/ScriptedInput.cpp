/*
 * Stores input events under the frame they are meant for and hands them over once that frame is
 * reached. The calls that make input end in Post, which fills one multimap sorted by frame, and
 * Poll empties it from the front. Click and Drag rely on events of one frame keeping the order in
 * which they were posted.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Time.h"
#include "engine/input/KeyStates.h"

#include <algorithm>

namespace Engine
{

long long ScriptedInput::NextFrame()
{
    return Time::FrameCount() + 1;
}

void ScriptedInput::PressKey(KeyCode key, long long frame)
{
    Post(InputEvent::KeyChange(key, true), frame);
}

void ScriptedInput::ReleaseKey(KeyCode key, long long frame)
{
    Post(InputEvent::KeyChange(key, false), frame);
}

void ScriptedInput::MoveMouse(Vector2 screenPoint, long long frame)
{
    Post(InputEvent::MouseMove(screenPoint), frame);
}

void ScriptedInput::Click(Vector2 screenPoint, int button, long long frame, int holdFrames)
{
    MoveMouse(screenPoint, frame);
    PressKey(KeyStates::MouseButton(button), frame);
    // A hold of 0 or less counts as 1, so the release falls in a later frame than the press: a
    // click in frame 10 is released in 11 at the earliest.
    ReleaseKey(KeyStates::MouseButton(button), frame + std::max(holdFrames, 1));
}

void ScriptedInput::Drag(Vector2 from, Vector2 to, long long frame, int frames, int button)
{
    frames = std::max(frames, 1);
    MoveMouse(from, frame);
    PressKey(KeyStates::MouseButton(button), frame);
    // Step 0 is the move to the start posted above. A drag from x 0 to 100 at frame 10 over 4
    // frames reaches 25, 50, 75 and 100 in frames 11 to 14, and the release follows in 15.
    for (int step = 1; step <= frames; ++step)
        MoveMouse(Vector2::Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)),
                  frame + step);
    ReleaseKey(KeyStates::MouseButton(button), frame + frames + 1);
}

void ScriptedInput::Scroll(Vector2 delta, long long frame)
{
    Post(InputEvent::MouseWheel(delta), frame);
}

void ScriptedInput::Touch(int fingerId, Vector2 screenPoint, TouchPhase phase, long long frame)
{
    Post(InputEvent::TouchChange(fingerId, screenPoint, phase), frame);
}

void ScriptedInput::MoveAxis(const std::string& name, float value, long long frame)
{
    Post(InputEvent::NamedAxisMove(name, value), frame);
}

void ScriptedInput::MoveAxis(int joystick, int axis, float value, long long frame)
{
    Post(InputEvent::JoystickAxisMove(joystick, axis, value), frame);
}

void ScriptedInput::ConnectJoystick(int joystick, std::string name, long long frame)
{
    Post(InputEvent::JoystickConnect(joystick, std::move(name)), frame);
}

void ScriptedInput::DisconnectJoystick(int joystick, long long frame)
{
    Post(InputEvent::JoystickDisconnect(joystick), frame);
}

void ScriptedInput::TypeText(std::string text, long long frame)
{
    Post(InputEvent::TextTyped(std::move(text)), frame);
}

void ScriptedInput::Post(InputEvent event, long long frame)
{
    m_queue.emplace(frame, std::move(event));
}

void ScriptedInput::Poll(std::vector<InputEvent>& events)
{
    // upper_bound takes in the running frame and any earlier one still queued. The events are
    // moved out of the map, so their entries must be erased afterwards.
    auto due = m_queue.upper_bound(Time::FrameCount());
    for (auto it = m_queue.begin(); it != due; ++it)
        events.push_back(std::move(it->second));
    m_queue.erase(m_queue.begin(), due);
}

} // namespace Engine
