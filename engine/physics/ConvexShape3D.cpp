/*
 * Builds convex shapes and answers the geometric questions the distance and contact code asks of
 * them. Support and ClosestCorePoint look at the core alone, while ClosestPoint and GetBounds add
 * the radius on top. Callers that use the core methods must therefore account for the radius
 * themselves.
 */
#include "engine/physics/ConvexShape3D.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

ConvexShape3D ConvexShape3D::Sphere(const Vector3& center, float radius)
{
    ConvexShape3D shape;
    shape.center = center;
    shape.radius = std::max(radius, 0.0f);
    return shape;
}

ConvexShape3D ConvexShape3D::Capsule(const Vector3& point0, const Vector3& point1, float radius)
{
    ConvexShape3D shape;
    shape.core = Core::Segment;
    shape.center = (point0 + point1) * 0.5f;
    // Points from the middle to point0. Ends at y = 2 and y = 0 give a centre at y = 1 and a half
    // axis of 1 along y.
    shape.halfAxis = (point0 - point1) * 0.5f;
    shape.radius = std::max(radius, 0.0f);
    return shape;
}

ConvexShape3D ConvexShape3D::Box(const Vector3& center, const Vector3& halfExtents,
                                 const Quaternion& rotation)
{
    ConvexShape3D shape;
    shape.core = Core::Box;
    shape.center = center;
    shape.axes = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    // Half extents must not be negative, because ClosestCorePoint clamps between minus and plus
    // each one, and std::clamp needs an ordered range.
    shape.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return shape;
}

ConvexShape3D ConvexShape3D::Moved(const Vector3& offset) const
{
    ConvexShape3D moved = *this;
    moved.center += offset;
    return moved;
}

// Only the signs of dot products matter here, so direction need not be unit length. On a tie the
// positive end or face is taken.
Vector3 ConvexShape3D::Support(const Vector3& direction) const
{
    switch (core)
    {
    case Core::Point:
        return center;
    case Core::Segment:
        return Vector3::Dot(direction, halfAxis) >= 0.0f ? center + halfAxis : center - halfAxis;
    case Core::Box:
        break;
    }
    Vector3 point = center;
    for (int i = 0; i < 3; ++i)
    {
        float along = Vector3::Dot(direction, axes[static_cast<std::size_t>(i)]);
        point += axes[static_cast<std::size_t>(i)] * (along >= 0.0f ? halfExtents[i] : -halfExtents[i]);
    }
    return point;
}

Vector3 ConvexShape3D::ClosestCorePoint(const Vector3& point) const
{
    switch (core)
    {
    case Core::Point:
        return center;
    case Core::Segment:
    {
        float lengthSquared = halfAxis.SqrMagnitude();
        // A capsule whose ends coincide is a point, and dividing by its zero length must be
        // avoided.
        if (lengthSquared == 0.0f)
            return center;
        // t runs from -1 to 1 across the segment. With a half axis of 2 along x and a point 3
        // beyond the centre, 6 / 4 = 1.5 is clamped to 1, which is the end.
        float t = std::clamp(Vector3::Dot(point - center, halfAxis) / lengthSquared, -1.0f, 1.0f);
        return center + halfAxis * t;
    }
    case Core::Box:
        break;
    }
    Vector3 offset = point - center;
    Vector3 closest = center;
    for (int i = 0; i < 3; ++i)
    {
        const Vector3& axis = axes[static_cast<std::size_t>(i)];
        // Clamping along each box axis leaves a point inside the box where it is and moves one
        // outside to the surface.
        closest += axis * std::clamp(Vector3::Dot(offset, axis), -halfExtents[i], halfExtents[i]);
    }
    return closest;
}

Vector3 ConvexShape3D::ClosestPoint(const Vector3& point) const
{
    Vector3 nearest = ClosestCorePoint(point);
    Vector3 away = point - nearest;
    float distance = away.Magnitude();
    if (distance <= radius)
        return point;
    // The distance is above the radius here, so it is not zero. With radius 1 and distance 4, a
    // quarter of the way from the core is the surface.
    return nearest + away * (radius / distance);
}

Bounds ConvexShape3D::GetBounds() const
{
    Vector3 extents = Vector3::One() * radius;
    switch (core)
    {
    case Core::Point:
        break;
    case Core::Segment:
        extents += Vector3(std::fabs(halfAxis.x), std::fabs(halfAxis.y), std::fabs(halfAxis.z));
        break;
    case Core::Box:
        for (int i = 0; i < 3; ++i)
        {
            const Vector3& axis = axes[static_cast<std::size_t>(i)];
            // Each turned axis adds its reach along the world axes. A box with half extents of 1
            // turned 45 degrees about z reaches about 0.707 + 0.707 = 1.414 along x.
            extents += Vector3(std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)) * halfExtents[i];
        }
        break;
    }
    return Bounds(center, extents * 2.0f);
}

} // namespace Engine
