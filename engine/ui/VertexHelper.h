#pragma once

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIVertex.h"

#include <array>
#include <cstddef>
#include <vector>

namespace Engine
{

class Texture;

/// The builder a graphic fills with its mesh and mesh effects rewrite: corners and triangles (three indices
/// each). Triangles draw with the graphic's main texture unless a part was started with another texture
/// (labels put their inline sprites in parts of their own); clearing drops the parts.
class VertexHelper
{
public:
    /// A run of triangles [firstIndex, firstIndex + indexCount) drawn with texture (null: the graphic's main
    /// texture).
    struct Part
    {
        const Texture* texture = nullptr;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // Size
    int CurrentVertCount() const { return static_cast<int>(m_vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void Clear();

    // Corners
    /// The corner at index into vertex; an index outside the corners leaves vertex alone.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    /// Replaces the corner at index; an index outside the corners changes nothing.
    void SetUIVertex(const UIVertex& vertex, int index);
    void AddVert(const UIVertex& vertex);
    void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0);

    // Triangles
    /// A triangle of three corners already added.
    void AddTriangle(int index0, int index1, int index2);
    /// Four corners in order round the edge, as two triangles.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
    /// An axis-aligned rectangle of one colour showing uv (texture coordinates), as two triangles; an empty
    /// rectangle adds nothing.
    void AddRect(const Rect& position, const Rect& uv, const Color32& color);
    /// Corners with triangles indexing them (from 0).
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    /// Corners taken three by three as triangles.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
    /// Every triangle as three corners of its own, in order.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    // Parts
    /// Triangles added from now on draw with texture (null: the graphic's main texture).
    void SetTexture(const Texture* texture);
    /// The parts, in order; one part of the main texture until another texture was set.
    std::vector<Part> Parts() const;

    const std::vector<UIVertex>& Vertices() const { return m_vertices; }
    const std::vector<int>& Indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
    /// Where each texture change happened: the index count then and the texture from there on.
    std::vector<std::pair<std::size_t, const Texture*>> m_textures;
};

} // namespace Engine
