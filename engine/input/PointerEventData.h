#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

class SceneObject;

/// What a pointer event says: where, which button, and what it hit.
struct PointerEventData
{
    /// Screen position in pixels, origin bottom-left.
    Vector2 position;
    /// The same position in the world of the main camera.
    Vector3 worldPosition;
    /// 0 left (and touches), 1 right, 2 middle.
    int button = 0;
    /// The object pressed when the button went down.
    SceneObject* pressed = nullptr;
};

} // namespace Engine
