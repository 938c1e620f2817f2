/*
 * Turns triangles given in pixels with y pointing up into calls on a RenderDevice, whose y points
 * down. DrawTriangles and DrawQuad gather flipped vertices in m_queued and m_queuedIndices, and
 * Flush sends them as one batch with one texture and empties both lists. While m_blitting is set,
 * pairs of triangles that form a rectangle go through TryCopy, which flushes the queue before
 * drawing so that the paint order holds.
 */
#include "engine/rendering/DrawContext.h"

#include "engine/rendering/QuadMapping.h"
#include "engine/rendering/RenderDevice.h"
#include "engine/rendering/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// The corner of vertices that index at of indices names; null for an index outside them.
const DrawVertex* Corner(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                         std::size_t at)
{
    // The position at must lie within indices; only the vertex number stored there is checked.
    int index = indices[at];
    return index >= 0 && static_cast<std::size_t>(index) < vertices.size() ? &vertices[index] : nullptr;
}

bool OneColor(const DrawVertex* const (&corners)[6])
{
    // Comparing as Color32 lets float colours that convert to the same channel values count as
    // one.
    return std::all_of(std::begin(corners), std::end(corners),
                       [&](const DrawVertex* corner)
                       { return Color32(corner->color) == Color32(corners[0]->color); });
}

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

DrawContext::~DrawContext()
{
    // The clip is state of the device, so without this it would outlast the context and cut later
    // drawing.
    if (m_clip)
        m_device.SetClipRect(std::nullopt);
}

void DrawContext::SetClipRect(const std::optional<Rect>& clip)
{
    m_clip = clip;
    if (!clip)
    {
        m_device.SetClipRect(std::nullopt);
        return;
    }
    Rect pixels = ToDevicePixels(*clip);
    float left = std::max(pixels.x, 0.0f), top = std::max(pixels.y, 0.0f);
    float right = std::min(pixels.XMax(), static_cast<float>(m_width));
    float bottom = std::min(pixels.YMax(), static_cast<float>(m_height));
    // A clip wholly off the target, such as x from 900 to 1000 on a width of 800, is stored as an
    // empty Rect. The device is left as it was, and the draw methods return early on seeing the
    // empty clip.
    m_clip = right > left && bottom > top ? *clip : Rect();
    if (right > left && bottom > top)
        m_device.SetClipRect(Rect::MinMaxRect(left, top, right, bottom));
}

void DrawContext::DrawTriangles(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                                const Texture* texture)
{
    if (m_clip && (m_clip->width <= 0 || m_clip->height <= 0))
        return;
    // Leftover indices are ignored: 7 indices make 2 triangles.
    std::size_t triangles = indices.size() / 3;
    for (std::size_t t = 0; t < triangles; ++t)
    {
        // TryCopy reads six indices, so a second triangle must follow. On success it has dealt
        // with both, hence the extra step of t.
        if (m_blitting && t + 1 < triangles && TryCopy(vertices, indices, t, texture))
        {
            ++t;
            continue;
        }
        const DrawVertex* a = Corner(vertices, indices, t * 3);
        const DrawVertex* b = Corner(vertices, indices, t * 3 + 1);
        const DrawVertex* c = Corner(vertices, indices, t * 3 + 2);
        // A triangle with an index out of range is dropped alone; the others are still drawn.
        if (a && b && c)
            Queue(*a, *b, *c);
    }
    Flush(texture);
}

void DrawContext::DrawQuad(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d,
                           const Texture* texture)
{
    if (m_blitting)
    {
        // Split along the diagonal from a to c, the quad becomes the pair of triangles that
        // TryCopy examines.
        DrawTriangles({a, b, c, d}, {0, 1, 2, 0, 2, 3}, texture);
        return;
    }
    if (m_clip && (m_clip->width <= 0 || m_clip->height <= 0))
        return;
    QueueFan(a, b, c, d);
    Flush(texture);
}

void DrawContext::FillRect(const Rect& rect, const Color& color)
{
    DrawQuad({{rect.XMin(), rect.YMin()}, color, {}}, {{rect.XMax(), rect.YMin()}, color, {}},
             {{rect.XMax(), rect.YMax()}, color, {}}, {{rect.XMin(), rect.YMax()}, color, {}});
}

Rect DrawContext::ToDevicePixels(const Rect& rect) const
{
    // Edges are rounded rather than sizes, so neighbours still meet: 0 to 10.4 and 10.4 to 20.8
    // become 0 to 10 and 10 to 21. The flip makes YMax the top edge.
    float left = std::round(rect.XMin()), right = std::round(rect.XMax());
    float top = static_cast<float>(m_height) - std::round(rect.YMax());
    float bottom = static_cast<float>(m_height) - std::round(rect.YMin());
    return Rect::MinMaxRect(left, top, right, bottom);
}

void DrawContext::Queue(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c)
{
    for (const DrawVertex* vertex : {&a, &b, &c})
    {
        // The index is taken before the push, so it names the vertex about to be added.
        m_queuedIndices.push_back(static_cast<int>(m_queued.size()));
        // Both y and v are flipped: at height 600, y 100 becomes 500, and v 0.25 becomes 0.75.
        m_queued.push_back({{vertex->position.x, static_cast<float>(m_height) - vertex->position.y},
                            vertex->color,
                            {vertex->uv.x, 1.0f - vertex->uv.y}});
    }
}

void DrawContext::QueueFan(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const DrawVertex& d)
{
    // The corners must run in order round the quad, as each triangle joins two neighbours to the
    // averaged centre.
    DrawVertex center{(a.position + b.position + c.position + d.position) * 0.25f,
                      (a.color + b.color + c.color + d.color) * 0.25f, (a.uv + b.uv + c.uv + d.uv) * 0.25f};
    Queue(a, b, center);
    Queue(b, c, center);
    Queue(c, d, center);
    Queue(d, a, center);
}

void DrawContext::Flush(const Texture* texture)
{
    if (m_queued.empty())
        return;
    SDL_Texture* uploaded = texture ? m_device.Upload(*texture) : nullptr;
    // When the upload yields null the batch is not drawn, yet it is still cleared so that it
    // cannot join the next one under another texture.
    if (!texture || uploaded)
        m_device.DrawTriangles(uploaded, m_queued, m_queuedIndices);
    m_queued.clear();
    m_queuedIndices.clear();
}

bool DrawContext::TryCopy(const std::vector<DrawVertex>& vertices, const std::vector<int>& indices,
                          std::size_t t, const Texture* texture)
{
    const DrawVertex* corners[6];
    for (std::size_t i = 0; i < 6; ++i)
        if (!(corners[i] = Corner(vertices, indices, t * 3 + i)))
            return false;
    std::optional<std::array<const DrawVertex*, 4>> rectangle = QuadMapping::RectangleCorners(corners);
    if (!rectangle)
        return false;
    const std::array<const DrawVertex*, 4>& edge = *rectangle;
    // FillRect takes a single colour, so an untextured rectangle with differing corners goes back
    // to the caller as triangles.
    if (!texture && !OneColor(corners))
        return false;
    // Every path from here on returns true, so the caller skips both triangles.
    Flush(texture);
    if (!texture)
    {
        // Corners 0 and 2 serve as the minimum and maximum, so RectangleCorners has to give the
        // lower left first and the upper right third.
        m_device.FillRect(ToDevicePixels(Rect::MinMaxRect(edge[0]->position.x, edge[0]->position.y,
                                                          edge[2]->position.x, edge[2]->position.y)),
                          edge[0]->color);
        return true;
    }
    if (std::optional<QuadMapping> mapping = QuadMapping::Find(corners))
    {
        // A picture far larger than the frame is copied only where it shows, so no huge copy is made.
        Rect frame(0, 0, static_cast<float>(m_width), static_cast<float>(m_height));
        // For a frame of 800 by 600 the cut starts beyond a width of 1600 or a height of 1200.
        if (mapping->destination.width > 2 * frame.width || mapping->destination.height > 2 * frame.height)
        {
            // Nothing of the picture would show, so the pair counts as handled without a draw.
            if (!mapping->destination.Overlaps(frame))
                return true;
            *mapping = mapping->Cut(frame);
        }
        m_device.Blit(*texture, mapping->source, mapping->orientation, ToDevicePixels(mapping->destination),
                      mapping->color);
        return true;
    }
    // A rectangle whose picture can't be copied goes as a fan, which SDL does not take for a copy.
    QueueFan(*edge[0], *edge[1], *edge[2], *edge[3]);
    Flush(texture);
    return true;
}

} // namespace Engine
