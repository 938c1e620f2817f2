#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// One point where two 2D colliders touch, as the receiver of a contact callback sees it.
struct ContactPoint2D
{
    /// World position.
    Vector2 point;
    /// Unit normal pointing from the other collider towards the receiver's own.
    Vector2 normal;
    /// Negative when the shapes overlap.
    float separation = 0.0f;
    /// The solver's impulses along the normal and the tangent in the last step.
    float normalImpulse = 0.0f;
    float tangentImpulse = 0.0f;
};

} // namespace Engine
