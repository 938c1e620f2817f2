#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A walking body's capsule about center (in the object's own space), upright along the object's up
/// axis: height from end to end (at least two radii), radius across.
class CharacterController : public Collider
{
public:
    static void Describe(TypeBuilder<CharacterController>& type);

    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    /// 0.5 by default.
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    /// 2 by default.
    float Height() const { return m_height; }
    void SetHeight(float height) { m_height = height; }

    ConvexShape3D WorldShape() const override;

private:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;
};

} // namespace Engine
