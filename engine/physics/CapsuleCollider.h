#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A capsule about center (in the object's own space), long along one of the object's axes: height from
/// end to end (at least two radii), radius across.
class CapsuleCollider : public Collider
{
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    /// 0.5 by default; grows with the larger scale component across the axis.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    /// 2 by default; grows with the scale component along the axis.
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }
    /// 0 the object's x axis, 1 its y axis (the default), 2 its z axis.
    int Direction() const { return m_direction; }
    void SetDirection(int direction) { m_direction = direction; }

    ConvexShape3D WorldShape() const override;
    /// The world shape of a capsule with these measures on transform's object (shared by the character
    /// controller, which is a capsule along its object's y axis).
    static ConvexShape3D WorldCapsule(const Transform& transform, const Vector3& center, float radius,
                                      float height, int direction);

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

} // namespace Engine
