#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

class Collider2D;
class Rigidbody2D;
class Transform;

/// What a 2D ray cast found; a miss has no collider and reads as false.
struct RaycastHit2D
{
    Collider2D* collider = nullptr;
    /// World position where the ray meets the collider (the ray's origin when it starts inside).
    Vector2 point;
    /// Unit surface normal at point (against the ray when it starts inside).
    Vector2 normal;
    /// How far along the ray the hit lies.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
    /// The body the collider belongs to, or null for a static collider.
    Rigidbody2D* Rigidbody() const;
    Transform* GetTransform() const;
};

} // namespace Engine
