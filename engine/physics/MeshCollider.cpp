/*
 * Gives the 3D queries a box fitted to the shared mesh's bounds, worked out afresh from the
 * transform on each call.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void MeshCollider::Describe(TypeBuilder<MeshCollider>& type)
{
    type.Base<Collider>().Field("sharedMesh", &MeshCollider::m_sharedMesh);
}

ConvexShape3D MeshCollider::WorldShape() const
{
    const Transform& transform = *GetTransform();
    const Mesh* mesh = m_sharedMesh.Get();
    if (!mesh)
        return ConvexShape3D::Sphere(transform.Position(), 0);
    Bounds bounds = mesh->GetBounds();
    // Extents are half sizes: (1, 2, 3) under a scale of (2, 1, 1) becomes (2, 2, 3).
    return ConvexShape3D::Box(transform.TransformPoint(bounds.center),
                              Vector3::Scale(bounds.extents, transform.LossyScale()), transform.Rotation());
}

} // namespace Engine
