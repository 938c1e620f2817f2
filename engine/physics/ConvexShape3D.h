#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>

namespace Engine
{

/// A convex 3D shape as the 3D queries see it: a core (a point, a segment or a turned box) grown by a
/// radius on every side. A sphere is a point core, a capsule a segment core, a box a box core.
struct ConvexShape3D
{
    enum class Core
    {
        Point,
        Segment,
        Box,
    };

    Core core = Core::Point;
    /// The point, the segment's middle or the box's centre.
    Vector3 center;
    /// Segment: from the middle to one end (the other end is center - halfAxis).
    Vector3 halfAxis;
    /// Box: its unit axes and its half extents along them.
    std::array<Vector3, 3> axes = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    Vector3 halfExtents;
    float radius = 0.0f;

    // Construction
    static ConvexShape3D Sphere(const Vector3& center, float radius);
    /// point0 and point1 are the centres of the two end spheres.
    static ConvexShape3D Capsule(const Vector3& point0, const Vector3& point1, float radius);
    static ConvexShape3D Box(const Vector3& center, const Vector3& halfExtents,
                             const Quaternion& rotation = Quaternion::Identity());
    /// The same shape shifted by offset.
    ConvexShape3D Moved(const Vector3& offset) const;

    // Geometry
    /// The point of the core that lies farthest along direction.
    Vector3 Support(const Vector3& direction) const;
    /// The point of the core nearest to point.
    Vector3 ClosestCorePoint(const Vector3& point) const;
    /// The point of the shape nearest to point; point itself when it lies inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The world-axis box around the shape.
    Bounds GetBounds() const;
};

} // namespace Engine
