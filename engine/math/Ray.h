#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

/// A half-line in 3D: an origin and a unit direction.
struct Ray
{
    Vector3 origin;
    Vector3 direction;

    Ray() = default;
    /// The direction is normalised.
    Ray(const Vector3& newOrigin, const Vector3& newDirection)
        : origin(newOrigin), direction(newDirection.Normalized())
    {
    }

    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
