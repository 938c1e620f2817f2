#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace Engine
{

/// A source of input events: a device layer (SDL) or a script (tests, headless runs).
class InputBackend
{
public:
    virtual ~InputBackend() = default;
    /// Appends the events that arrived since the last poll, in order; called at the start of each frame.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
    /// Asks the device for typed text (an on-screen keyboard, the system's text composition) or stops
    /// asking; nothing by default.
    virtual void SetTextInput(bool active) { (void)active; }
};

} // namespace Engine
