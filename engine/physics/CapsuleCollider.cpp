/*
 * Computes a world capsule as two end points and a radius, from local measures and the transform's
 * scale. The calculation is static so that other colliders can share it without owning a
 * CapsuleCollider.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type)
{
    type.Base<Collider>()
        .Field("center", &CapsuleCollider::m_center)
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
}

ConvexShape3D CapsuleCollider::WorldShape() const
{
    return WorldCapsule(*GetTransform(), m_center, m_radius, m_height, m_direction);
}

ConvexShape3D CapsuleCollider::WorldCapsule(const Transform& transform, const Vector3& center, float radius,
                                            float height, int direction)
{
    // Keeps the axis index valid for the component lookups below, whatever was set or loaded.
    int along = std::clamp(direction, 0, 2);
    Vector3 scale = transform.LossyScale();
    Vector3 axis;
    axis[along] = 1.0f;
    float axisScale = std::fabs(scale[along]);
    float acrossScale = std::max(std::fabs(scale[(along + 1) % 3]), std::fabs(scale[(along + 2) % 3]));
    float worldRadius = radius * acrossScale;
    // The distance from the center to each end point. Radius 0.5 and height 2 at scale 1 give 1 -
    // 0.5 = 0.5; height 0.6 gives 0, so both points meet and the capsule is a sphere.
    float half = std::max(height * axisScale * 0.5f, worldRadius) - worldRadius;
    Vector3 worldCenter = transform.TransformPoint(center);
    Vector3 offset = transform.Rotation() * axis * half;
    return ConvexShape3D::Capsule(worldCenter + offset, worldCenter - offset, worldRadius);
}

} // namespace Engine
