/*
 * Measures and composes 2D mappings held as two axis vectors and a translation. The lengths of the
 * axes carry scale and their directions carry rotation, so the queries read both straight from the
 * columns.
 */
#include "engine/physics/Affine2D.h"

#include "engine/core/Transform.h"

#include <cmath>

namespace Engine
{

Affine2D Affine2D::Scale(const Vector2& scale)
{
    return {{scale.x, 0.0f}, {0.0f, scale.y}, {}};
}

Affine2D Affine2D::LocalPose(const Transform& transform)
{
    const Quaternion& rotation = transform.LocalRotation();
    const Vector3& scale = transform.LocalScale();
    // The turned axes lose their z below, so a rotation about x or y shortens them in the plane.
    Vector3 xAxis = rotation * Vector3(scale.x, 0.0f, 0.0f);
    Vector3 yAxis = rotation * Vector3(0.0f, scale.y, 0.0f);
    const Vector3& position = transform.LocalPosition();
    return {{xAxis.x, xAxis.y}, {yAxis.x, yAxis.y}, {position.x, position.y}};
}

Vector2 Affine2D::AxisScale() const
{
    return {xAxis.Magnitude(), yAxis.Magnitude()};
}

float Affine2D::Angle() const
{
    return std::atan2(xAxis.y, xAxis.x);
}

// The determinant's sign decides: scale (-1, 1) gives -1 and mirrors, while (-1, -1) gives 1, a
// half turn.
bool Affine2D::Mirrors() const
{
    return xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0.0f;
}

// The axes are directions and skip a's translation; b's translation is a point and must receive
// it.
Affine2D operator*(const Affine2D& a, const Affine2D& b)
{
    return {a.ApplyVector(b.xAxis), a.ApplyVector(b.yAxis), a.Apply(b.translation)};
}

bool operator==(const Affine2D& a, const Affine2D& b)
{
    return a.xAxis.x == b.xAxis.x && a.xAxis.y == b.xAxis.y && a.yAxis.x == b.yAxis.x &&
           a.yAxis.y == b.yAxis.y && a.translation.x == b.translation.x && a.translation.y == b.translation.y;
}

} // namespace Engine
