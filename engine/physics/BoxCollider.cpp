/*
 * Describes a box's fields for reflection and derives its world shape from the transform on every
 * call, so nothing cached can go stale.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type)
{
    type.Base<Collider>().Field("center", &BoxCollider::m_center).Field("size", &BoxCollider::m_size);
}

ConvexShape3D BoxCollider::WorldShape() const
{
    const Transform& transform = *GetTransform();
    // Size (2, 4, 6) at scale (1, 1, 2) gives (1, 2, 6).
    return ConvexShape3D::Box(transform.TransformPoint(m_center),
                              Vector3::Scale(m_size, transform.LossyScale()) * 0.5f, transform.Rotation());
}

} // namespace Engine
