#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// Device input as the frame sees it. For now the pointer only; the window backend and scripted tests feed
/// it.
class Input
{
public:
    // Pointer
    /// The pointer's position in screen pixels (origin bottom-left), z 0.
    static Vector3 MousePosition();
    static void SetMousePosition(const Vector2& position);
};

} // namespace Engine
