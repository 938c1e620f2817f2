/*
 * Holds the mesh's vertex lists and triangle groups, and merges several meshes into one.
 * CombineMeshes works in two passes: the first drops unusable meshes and notes which optional
 * lists occur at all, the second appends every remaining part with its vertices transformed and
 * its indices shifted. The results are gathered in local lists and replace the mesh's own data at
 * the end.
 */
#include "engine/rendering/Mesh.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The instance's sub-meshes that go into the combination.
std::vector<int> SubMeshesOf(const CombineInstance& instance)
{
    std::vector<int> subMeshes;
    // A negative index selects every sub-mesh. An index past the end selects none, so that part
    // adds vertices but no triangles. The mesh must be alive, which CombineMeshes checks
    // beforehand.
    if (instance.subMeshIndex >= 0)
    {
        if (instance.subMeshIndex < instance.mesh->SubMeshCount())
            subMeshes.push_back(instance.subMeshIndex);
        return subMeshes;
    }
    for (int subMesh = 0; subMesh < instance.mesh->SubMeshCount(); ++subMesh)
        subMeshes.push_back(subMesh);
    return subMeshes;
}

/// Appends the value of a per-vertex list, or fallback where the source has none.
template <class V>
void AppendEach(std::vector<V>& out, const std::vector<V>& source, std::size_t count, const V& fallback)
{
    // A list whose length differs from the vertex count is treated as absent. Exactly count
    // entries are added either way, which keeps the output in step with the vertices.
    for (std::size_t index = 0; index < count; ++index)
        out.push_back(source.size() == count ? source[index] : fallback);
}

} // namespace

void Mesh::Describe(TypeBuilder<Mesh>& type)
{
    type.Base<DataAsset>()
        .Field("vertices", &Mesh::m_vertices)
        .Field("normals", &Mesh::m_normals)
        .Field("uv", &Mesh::m_uv)
        .Field("colors", &Mesh::m_colors)
        .Field("subMeshes", &Mesh::m_subMeshes)
        .Field("isReadable", &Mesh::m_isReadable);
}

Bounds Mesh::GetBounds() const
{
    if (m_vertices.empty())
        return {};
    // The box starts as a point at the first vertex; starting at the origin would stretch it for a
    // mesh that lies elsewhere.
    Bounds bounds(m_vertices.front(), Vector3::Zero());
    for (const Vector3& vertex : m_vertices)
        bounds.Encapsulate(vertex);
    return bounds;
}

void Mesh::SetSubMeshCount(int count)
{
    m_subMeshes.resize(static_cast<std::size_t>(std::max(count, 0)));
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const
{
    // The shared empty list gives the returned reference something lasting to point at when the
    // index is out of range.
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_subMeshes[static_cast<std::size_t>(subMesh)] : none;
}

void Mesh::SetTriangles(std::vector<int> triangles, int subMesh)
{
    if (subMesh < 0)
        return;
    // Growing fills the gap with empty sub-meshes: setting index 2 on an empty mesh also creates 0
    // and 1.
    if (subMesh >= SubMeshCount())
        SetSubMeshCount(subMesh + 1);
    m_subMeshes[static_cast<std::size_t>(subMesh)] = std::move(triangles);
}

std::vector<int> Mesh::Triangles() const
{
    std::vector<int> all;
    for (const std::vector<int>& subMesh : m_subMeshes)
        all.insert(all.end(), subMesh.begin(), subMesh.end());
    return all;
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& combine, bool mergeSubMeshes)
{
    // One part with an optional list is enough for the result to have it; parts without it are
    // padded with a default.
    bool anyNormals = false, anyUV = false, anyColors = false;
    std::vector<const CombineInstance*> parts;
    for (const CombineInstance& instance : combine)
    {
        // Liveness is tested first because the readable check calls into the mesh.
        if (!Engine::IsAlive(instance.mesh) || !instance.mesh->IsReadable())
        {
            Log::Error("Mesh.CombineMeshes: the mesh '" +
                       (Engine::IsAlive(instance.mesh) ? instance.mesh->Name() : "NULL") +
                       "' is missing or not readable and is left out.");
            continue;
        }
        parts.push_back(&instance);
        anyNormals = anyNormals || !instance.mesh->Normals().empty();
        anyUV = anyUV || !instance.mesh->UV().empty();
        anyColors = anyColors || !instance.mesh->Colors().empty();
    }
    // Built aside first: this mesh may be one of the parts.
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<std::vector<int>> subMeshes;
    // Merging uses this single list throughout, so even with no usable parts the result has one
    // empty sub-mesh. Without merging it would have none.
    if (mergeSubMeshes)
        subMeshes.emplace_back();
    for (const CombineInstance* part : parts)
    {
        const Mesh& source = *part->mesh;
        // Indices count from the part's own first vertex, so they are shifted by the vertices
        // already gathered: after a part of 4 vertices, triangle 0, 1, 2 becomes 4, 5, 6.
        const int base = static_cast<int>(vertices.size());
        const std::size_t count = source.m_vertices.size();
        for (const Vector3& vertex : source.m_vertices)
            vertices.push_back(part->transform.MultiplyPoint3x4(vertex));
        if (anyNormals)
        {
            // Normals follow the inverse transpose, so that scaling keeps them upright on their faces.
            Matrix4x4 normalMatrix = part->transform.Inverse().Transpose();
            // A part without matching normals gets zero vectors, one per vertex.
            for (std::size_t index = 0; index < count; ++index)
                normals.push_back(source.m_normals.size() == count
                                      ? normalMatrix.MultiplyVector(source.m_normals[index]).Normalized()
                                      : Vector3::Zero());
        }
        if (anyUV)
            AppendEach(uv, source.m_uv, count, Vector2::Zero());
        if (anyColors)
            AppendEach(colors, source.m_colors, count, Color::White());
        for (int subMesh : SubMeshesOf(*part))
        {
            // Opens a fresh list for each source sub-mesh, so that back() below is the one being
            // filled.
            if (!mergeSubMeshes)
                subMeshes.emplace_back();
            for (int index : source.GetTriangles(subMesh))
                subMeshes.back().push_back(index + base);
        }
    }
    // Optional lists that no part had are empty here, which clears any this mesh held before.
    m_vertices = std::move(vertices);
    m_normals = std::move(normals);
    m_uv = std::move(uv);
    m_colors = std::move(colors);
    m_subMeshes = std::move(subMeshes);
    m_isReadable = true;
}

} // namespace Engine
