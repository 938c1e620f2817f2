#pragma once

#include "engine/base/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Mesh.h"

namespace Engine
{

/// A collider over a mesh. The 3D queries and contacts see it as the box around the mesh in its object's
/// space, turned with the object; without a mesh it is a point at the object's position.
class MeshCollider : public Collider
{
public:
    static void Describe(TypeBuilder<MeshCollider>& type);

    /// Null for none.
    Mesh* SharedMesh() const { return m_sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }

    ConvexShape3D WorldShape() const override;

private:
    Ref<Mesh> m_sharedMesh;
};

} // namespace Engine
