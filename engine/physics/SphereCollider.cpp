/*
 * Describes a sphere's stored fields and builds its world shape from the object's transform.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type)
{
    type.Base<Collider>()
        .Field("center", &SphereCollider::m_center)
        .Field("radius", &SphereCollider::m_radius);
}

ConvexShape3D SphereCollider::WorldShape() const
{
    const Transform& transform = *GetTransform();
    Vector3 scale = transform.LossyScale();
    // One radius cannot follow uneven scaling, so the largest axis decides, with signs dropped for
    // mirrored objects: scale (1, -3, 2) and radius 0.5 give 1.5.
    float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return ConvexShape3D::Sphere(transform.TransformPoint(m_center), m_radius * largest);
}

} // namespace Engine
