#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// Where a finger is in its life on the screen.
enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// One finger on the screen in this frame.
struct Touch
{
    /// Small and stable for the finger's whole life; freed when it lifts.
    int fingerId = 0;
    /// Screen pixels, origin bottom-left.
    Vector2 position;
    /// How far the finger moved in this frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace Engine
