#pragma once

#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

#include <map>
#include <string>

namespace Engine
{

/// Input written ahead for given frames (counted as Time::FrameCount), for tests and headless runs. What is
/// queued for a frame applies at that frame's start, in the order queued; a frame that has passed applies in
/// the next one. Screen points are pixels, origin bottom-left.
class ScriptedInput : public InputBackend
{
public:
    /// The frame that runs next.
    static long long NextFrame();

    // Keys and buttons
    void PressKey(KeyCode key, long long frame);
    void ReleaseKey(KeyCode key, long long frame);

    // Pointer
    void MoveMouse(Vector2 screenPoint, long long frame);
    /// Moves to screenPoint and presses mouse button (0 left, 1 right, 2 middle) in frame, releases it
    /// holdFrames later (at least 1).
    void Click(Vector2 screenPoint, int button, long long frame, int holdFrames = 1);
    /// Presses at from in frame, moves in equal steps to reach to in frame + frames (at least 1) and releases
    /// there in the frame after.
    void Drag(Vector2 from, Vector2 to, long long frame, int frames, int button = 0);
    /// Turns the wheel: y away from the user, x sideways.
    void Scroll(Vector2 delta, long long frame);
    void Touch(int fingerId, Vector2 screenPoint, TouchPhase phase, long long frame);

    // Axes and joysticks
    /// Sets a named axis (value 0 gives it back to its bindings).
    void MoveAxis(const std::string& name, float value, long long frame);
    /// Sets axis (from 1) of joystick (from 1) as the device would.
    void MoveAxis(int joystick, int axis, float value, long long frame);
    void ConnectJoystick(int joystick, std::string name, long long frame);
    void DisconnectJoystick(int joystick, long long frame);

    // Text
    void TypeText(std::string text, long long frame);

    // Any event
    void Post(InputEvent event, long long frame);
    /// Hands over what is due in the running frame.
    void Poll(std::vector<InputEvent>& events) override;
    std::size_t PendingCount() const { return m_queue.size(); }

private:
    std::multimap<long long, InputEvent> m_queue;
};

} // namespace Engine
