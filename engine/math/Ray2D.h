#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// A half-line in 2D: an origin and a unit direction.
struct Ray2D
{
    Vector2 origin;
    Vector2 direction;

    Ray2D() = default;
    /// The direction is normalised.
    Ray2D(const Vector2& newOrigin, const Vector2& newDirection)
        : origin(newOrigin), direction(newDirection.Normalized())
    {
    }

    /// The point distance units along the ray.
    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
