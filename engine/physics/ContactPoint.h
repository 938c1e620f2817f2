#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

/// One point where two 3D colliders meet, as the receiver of a contact callback sees it.
struct ContactPoint
{
    /// World position.
    Vector3 point;
    /// Unit normal pointing from the other collider towards the receiver's own.
    Vector3 normal;
    /// 0 for colliders that overlap (the overlap's depth is not measured).
    float separation = 0.0f;
};

} // namespace Engine
