/*
 * Turns the mesh of the object's mesh filter into coloured 2D vertices and passes them, with the
 * usable triangles, to the draw context in one call. Without a filter, a mesh or vertices it draws
 * nothing.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/TransformMatrix.h"

#include "engine/core/Transform.h"

namespace Engine
{

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type)
{
    type.Base<Renderer>();
}

void MeshRenderer::Draw(DrawContext& context)
{
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->SharedMesh() : nullptr;
    if (!mesh || mesh->VertexCount() == 0)
        return;
    const Material* material = DrawnMaterial(context);
    Color tint = material ? material->MainColor() : Color::White();
    // The right-hand matrix applies first: local to world, then world to pixels. Joined once, they
    // cost one multiplication per vertex.
    Matrix4x4 toPixels = context.WorldToPixels() * TransformMatrix::LocalToWorld(*GetTransform());
    const std::vector<Color>& colors = mesh->Colors();
    // Vertex colours count only when there is exactly one per vertex; otherwise the tint stands
    // alone.
    bool colored = colors.size() == mesh->Vertices().size();
    std::vector<DrawVertex> vertices;
    vertices.reserve(mesh->Vertices().size());
    for (std::size_t index = 0; index < mesh->Vertices().size(); ++index)
    {
        Vector3 pixel = toPixels.MultiplyPoint3x4(mesh->Vertices()[index]);
        vertices.push_back({{pixel.x, pixel.y}, colored ? tint * colors[index] : tint, {}});
    }
    // Whole triangles of valid indices only.
    std::vector<int> indices;
    const std::vector<int> triangles = mesh->Triangles();
    // An incomplete triple at the end is left out: of 7 indices, first takes 0 and 3 only.
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3)
    {
        bool valid = true;
        for (std::size_t corner = first; corner < first + 3; ++corner)
            valid = valid && triangles[corner] >= 0 && triangles[corner] < mesh->VertexCount();
        // One bad index drops its whole triangle.
        if (valid)
            indices.insert(indices.end(), triangles.begin() + static_cast<std::ptrdiff_t>(first),
                           triangles.begin() + static_cast<std::ptrdiff_t>(first + 3));
    }
    if (!indices.empty())
        context.DrawTriangles(vertices, indices);
}

} // namespace Engine
