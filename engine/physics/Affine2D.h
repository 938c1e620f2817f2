#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

class Transform;

/// A 2D affine mapping: p -> xAxis * p.x + yAxis * p.y + translation. Colliders use it to map their own
/// space into their body's.
struct Affine2D
{
    Vector2 xAxis = {1.0f, 0.0f};
    Vector2 yAxis = {0.0f, 1.0f};
    Vector2 translation;

    static Affine2D Scale(const Vector2& scale);
    /// The xy part of a transform's local pose (its placement in its parent).
    static Affine2D LocalPose(const Transform& transform);

    Vector2 Apply(const Vector2& point) const { return xAxis * point.x + yAxis * point.y + translation; }
    Vector2 ApplyVector(const Vector2& vector) const { return xAxis * vector.x + yAxis * vector.y; }
    /// How much longer the x and the y axis come out.
    Vector2 AxisScale() const;
    /// The angle of the mapped x axis, in radians.
    float Angle() const;
    /// True when the mapping turns the plane over (a mirror).
    bool Mirrors() const;
};

/// First b, then a.
Affine2D operator*(const Affine2D& a, const Affine2D& b);
/// Exact: every component equal.
bool operator==(const Affine2D& a, const Affine2D& b);

} // namespace Engine
