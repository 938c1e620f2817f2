/*
 * Collects vertices, triangle indices and texture changes in three lists that grow side by side.
 * The adding methods note the vertex count before they append, then offset their indices by it, so
 * shapes can follow one another in one mesh. SetTexture only marks a position in the index list;
 * Parts later turns those marks into runs.
 */
#include "engine/ui/VertexHelper.h"

namespace Engine
{

void VertexHelper::Clear()
{
    m_vertices.clear();
    m_indices.clear();
    m_textures.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const
{
    if (index >= 0 && index < CurrentVertCount())
        vertex = m_vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index)
{
    if (index >= 0 && index < CurrentVertCount())
        m_vertices[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVert(const UIVertex& vertex)
{
    m_vertices.push_back(vertex);
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0)
{
    // Fields not set below keep UIVertex's defaults, including the normal and tangent.
    UIVertex vertex;
    vertex.position = position;
    vertex.color = color;
    vertex.uv0 = uv0;
    m_vertices.push_back(vertex);
}

void VertexHelper::AddTriangle(int index0, int index1, int index2)
{
    m_indices.insert(m_indices.end(), {index0, index1, index2});
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad)
{
    // Must be read before the corners are added: with 4 vertices present, the triangles are 4, 5,
    // 6 and 6, 7, 4.
    int first = CurrentVertCount();
    for (const UIVertex& vertex : quad)
        m_vertices.push_back(vertex);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddRect(const Rect& position, const Rect& uv, const Color32& color)
{
    if (position.width <= 0 || position.height <= 0)
        return;
    int first = CurrentVertCount();
    AddVert({position.XMin(), position.YMin(), 0}, color, {uv.XMin(), uv.YMin()});
    AddVert({position.XMin(), position.YMax(), 0}, color, {uv.XMin(), uv.YMax()});
    AddVert({position.XMax(), position.YMax(), 0}, color, {uv.XMax(), uv.YMax()});
    AddVert({position.XMax(), position.YMin(), 0}, color, {uv.XMax(), uv.YMin()});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices)
{
    int first = CurrentVertCount();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices)
        m_indices.push_back(first + index);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices)
{
    int first = CurrentVertCount();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // One or two leftover vertices form no triangle: 7 vertices give two triangles, and the
    // seventh stays in the list unused.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3)
        AddTriangle(first + static_cast<int>(i), first + static_cast<int>(i) + 1,
                    first + static_cast<int>(i) + 2);
}

// Shared corners are copied for each use, so a quad of 4 vertices and 6 indices yields 6 entries.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    for (int index : m_indices)
        if (index >= 0 && index < CurrentVertCount())
            stream.push_back(m_vertices[static_cast<std::size_t>(index)]);
}

void VertexHelper::SetTexture(const Texture* texture)
{
    // With no triangles added since the last change, that change is overwritten, as it would cover
    // nothing.
    if (!m_textures.empty() && m_textures.back().first == m_indices.size())
        m_textures.back().second = texture;
    else
        m_textures.emplace_back(m_indices.size(), texture);
}

// Each change closes the run before it, and the end of the indices closes the last. With 6
// indices, then texture A, then 12 more, the parts are null from 0 for 6 and A from 6 for 12. A
// change at index 0 closes an empty run, which is left out.
std::vector<VertexHelper::Part> VertexHelper::Parts() const
{
    std::vector<Part> parts;
    std::size_t start = 0;
    const Texture* texture = nullptr;
    auto close = [&](std::size_t end)
    {
        if (end > start)
            parts.push_back({texture, start, end - start});
        start = end;
    };
    for (const auto& [at, next] : m_textures)
    {
        close(std::min(at, m_indices.size()));
        texture = next;
    }
    close(m_indices.size());
    return parts;
}

} // namespace Engine
