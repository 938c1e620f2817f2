#pragma once

#include "engine/rendering/CombineInstance.h"

#include "engine/files/DataAsset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine
{

/// Triangles over shared vertices, grouped in sub-meshes, with optional per-vertex normals, texture
/// coordinates and colours (each list empty or as long as the vertices). Packed meshes are data assets
/// ("<path>.asset"). An unreadable mesh can be drawn but not combined.
class Mesh : public DataAsset
{
public:
    using DataAsset::DataAsset;
    static void Describe(TypeBuilder<Mesh>& type);

    // Vertices
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> vertices) { m_vertices = std::move(vertices); }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> normals) { m_normals = std::move(normals); }
    const std::vector<Vector2>& UV() const { return m_uv; }
    void SetUV(std::vector<Vector2> uv) { m_uv = std::move(uv); }
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::vector<Color> colors) { m_colors = std::move(colors); }
    /// The box around the vertices in the mesh's own space.
    Bounds GetBounds() const;

    // Triangles (three vertex indices each)
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    /// Keeps the first count sub-meshes, adding empty ones.
    void SetSubMeshCount(int count);
    /// The triangles of one sub-mesh; empty outside the range.
    const std::vector<int>& GetTriangles(int subMesh) const;
    /// Sets one sub-mesh's triangles, adding sub-meshes up to it.
    void SetTriangles(std::vector<int> triangles, int subMesh = 0);
    /// The triangles of every sub-mesh in order.
    std::vector<int> Triangles() const;

    // Access
    /// Whether code may read the mesh's data (combining needs it); true by default.
    bool IsReadable() const { return m_isReadable; }
    void SetReadable(bool readable) { m_isReadable = readable; }

    // Combining
    /// Replaces this mesh's data with the instances' meshes, each placed by its matrix: one sub-mesh of
    /// everything when mergeSubMeshes, else one per instance sub-mesh. Unreadable or missing meshes are
    /// left out with an error. The result is readable.
    void CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes = true);

private:
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<Color> m_colors;
    std::vector<std::vector<int>> m_subMeshes;
    bool m_isReadable = true;
};

} // namespace Engine
