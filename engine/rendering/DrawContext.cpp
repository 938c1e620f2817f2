#include "engine/rendering/DrawContext.h"

#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/Texture.h"

namespace Engine
{
namespace
{

const std::vector<int> QUAD_INDICES = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};

} // namespace

DrawContext::DrawContext(RenderDevice& device, int width, int height, const Matrix4x4& worldToPixels,
                         float pixelsPerUnit)
    : m_device(device), m_width(width), m_height(height), m_worldToPixels(worldToPixels),
      m_pixelsPerUnit(pixelsPerUnit)
{
}

void DrawContext::SetReplacement(const Material* material, std::string tag)
{
    m_replacement = material;
    m_replacementTag = std::move(tag);
}

const Material* DrawContext::ReplacementFor(const std::string& objectTag) const
{
    if (!m_replacement || (!m_replacementTag.empty() && m_replacementTag != objectTag))
        return nullptr;
    return m_replacement;
}

void DrawContext::DrawTriangles(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                                const Texture* texture)
{
    SDL_Texture* uploaded = texture ? m_device.Upload(*texture) : nullptr;
    if (texture && !uploaded)
        return;
    m_flipped.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const DrawVertex& vertex = vertices[i];
        m_flipped[i] = {{vertex.position.x, static_cast<float>(m_height) - vertex.position.y},
                        vertex.color,
                        {vertex.uv.x, 1.0f - vertex.uv.y}};
    }
    m_device.DrawTriangles(uploaded, m_flipped, indices);
}

void DrawContext::DrawQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d,
                           const Texture* texture)
{
    // Four triangles round the centre: SDL's software renderer turns two triangles that form a rectangle
    // into a picture copy, which mirrors or turns some of them wrongly.
    DrawVertex center{(a.position + b.position + c.position + d.position) * 0.25f,
                      (a.color + b.color + c.color + d.color) * 0.25f, (a.uv + b.uv + c.uv + d.uv) * 0.25f};
    m_quad = {a, b, c, d, center};
    DrawTriangles(m_quad, QUAD_INDICES, texture);
}

void DrawContext::FillRect(const Rect& rect, const Color& color)
{
    DrawQuad({{rect.XMin(), rect.YMin()}, color, {}}, {{rect.XMax(), rect.YMin()}, color, {}},
             {{rect.XMax(), rect.YMax()}, color, {}}, {{rect.XMin(), rect.YMax()}, color, {}});
}

} // namespace Engine
