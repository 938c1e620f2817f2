#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/ConvexShape3D.h"

#include <optional>

namespace Engine
{

/// How far apart two convex shapes are.
struct ShapeDistance3D
{
    /// Between the surfaces; 0 when the shapes overlap.
    float distance = 0.0f;
    /// The nearest surface points of the first and the second shape (unset when they overlap).
    Vector3 pointA;
    Vector3 pointB;
    /// Unit direction from pointA to pointB (unset when they overlap).
    Vector3 normal;
    bool overlapped = false;
};

/// Where a moving shape first meets another.
struct ShapeCast3D
{
    /// How far the moving shape travelled; 0 when it started overlapping.
    float distance = 0.0f;
    /// The meeting point on the other shape's surface (the moving shape's centre when it started inside).
    Vector3 point;
    /// The other shape's surface normal there (against the motion when it started inside).
    Vector3 normal;
    bool startedInside = false;
};

/// Distances and sweeps between convex shapes: closed forms for points and segments, the
/// Gilbert-Johnson-Keerthi distance algorithm for boxes, and conservative advancement for sweeps.
class Gjk3D
{
public:
    static ShapeDistance3D Distance(const ConvexShape3D& a, const ConvexShape3D& b);
    /// Sweeps moving along direction (of length 1) for at most maxDistance (may be infinite) against target.
    /// Hits are accurate to about 1e-4 units.
    static std::optional<ShapeCast3D> Cast(const ConvexShape3D& moving, const Vector3& direction,
                                           float maxDistance, const ConvexShape3D& target);
};

} // namespace Engine
