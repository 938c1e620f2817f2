#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Component.h"
#include "engine/rendering/Mesh.h"

namespace Engine
{

/// Holds the mesh its object's mesh renderer draws and its mesh collider may use.
class MeshFilter : public Component
{
public:
    static void Describe(TypeBuilder<MeshFilter>& type);

    /// Null for none.
    Mesh* SharedMesh() const { return m_sharedMesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_sharedMesh = mesh; }

private:
    Ref<Mesh> m_sharedMesh;
};

} // namespace Engine
