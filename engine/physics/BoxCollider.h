#pragma once

#include "engine/physics/Collider.h"

namespace Engine
{

/// A box of size about center, both in the object's own space, turned with the object.
class BoxCollider : public Collider
{
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    const Vector3& Center() const { return m_center; }
    void SetCenter(const Vector3& center) { m_center = center; }
    /// (1, 1, 1) by default.
    const Vector3& Size() const { return m_size; }
    void SetSize(const Vector3& size) { m_size = size; }

    ConvexShape3D WorldShape() const override;

private:
    Vector3 m_center;
    Vector3 m_size = Vector3::One();
};

} // namespace Engine
