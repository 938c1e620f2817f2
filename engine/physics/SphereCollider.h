#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A sphere about center (in the object's own space); its radius grows with the largest scale component.
class SphereCollider : public Collider
{
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    /// 0.5 by default.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }

    ConvexShape3D WorldShape() const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
};

} // namespace Engine
