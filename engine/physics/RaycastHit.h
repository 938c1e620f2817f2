#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

class Collider;
class Transform;

/// What a 3D ray cast or sweep found; a miss (or a cleared record) has no collider.
struct RaycastHit
{
    Collider* collider = nullptr;
    /// Where the sweep meets the collider's surface (the sweep's start when it started inside).
    Vector3 point;
    /// The collider's surface normal there (against the sweep when it started inside).
    Vector3 normal;
    /// How far the ray or shape travelled.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    Transform* GetTransform() const;
};

} // namespace Engine
