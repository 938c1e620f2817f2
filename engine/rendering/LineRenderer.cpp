/*
 * Turns a list of points into a triangle strip with soft edges, built in pixel space on each draw.
 * Draw projects the points into stations, gives each its share of the length, and uses that share
 * to pick width and colour. MiterOffset then spreads each station into four vertices across the
 * line, and neighbouring stations are joined by triangles. The point and colour setters only
 * change stored data, so their effect appears at the next draw.
 */
#include "engine/rendering/LineRenderer.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/TransformMatrix.h"

#include "engine/core/Transform.h"
#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// A point of the line in pixels with where it lies along the length (0..1).
struct Station
{
    Vector2 point;
    float time = 0;
};

/// The unit direction from a to b, or zero for the same point.
Vector2 Direction(const Vector2& a, const Vector2& b)
{
    return (b - a).Normalized();
}

/// The offset from a station to the line's left edge at unit half width: along the bisector of the
/// neighbouring segments, lengthened at a bend (at most twice) so that the edges keep their width.
Vector2 MiterOffset(const Vector2& before, const Vector2& after)
{
    // Opposite directions cancel out here, and an open line's end has only one direction; the next
    // step then falls back to a single segment's direction.
    Vector2 tangent = (before + after).Normalized();
    if (tangent.SqrMagnitude() == 0)
        tangent = after.SqrMagnitude() > 0 ? after : before;
    Vector2 normal = Vector2::Perpendicular(tangent);
    Vector2 reference = Vector2::Perpendicular(before.SqrMagnitude() > 0 ? before : after);
    float cosine = Vector2::Dot(normal, reference);
    // A right-angle turn has a cosine of about 0.71, so the offset grows to about 1.41. Turns
    // sharper than 120 degrees reach the 0.5 floor, which stops spikes.
    return normal * (1.0f / std::max(cosine, 0.5f));
}

} // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type)
{
    type.Base<Renderer>()
        .Field("positions", &LineRenderer::m_positions)
        .Field("useWorldSpace", &LineRenderer::m_useWorldSpace)
        .Field("loop", &LineRenderer::m_loop)
        .Field("startWidth", &LineRenderer::m_startWidth)
        .Field("endWidth", &LineRenderer::m_endWidth)
        .Field("colorGradient", &LineRenderer::m_colorGradient);
}

void LineRenderer::SetPositionCount(int count)
{
    m_positions.resize(static_cast<std::size_t>(std::max(count, 0)));
}

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= PositionCount())
    {
        Log::Error("LineRenderer: GetPosition(" + std::to_string(index) + ") is outside its " +
                       std::to_string(PositionCount()) + " points.",
                   this);
        return Vector3::Zero();
    }
    return m_positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, const Vector3& position)
{
    if (index < 0 || index >= PositionCount())
    {
        Log::Error("LineRenderer: SetPosition(" + std::to_string(index) + ") is outside its " +
                       std::to_string(PositionCount()) + " points; set PositionCount first.",
                   this);
        return;
    }
    m_positions[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::SetStartColor(const Color& color)
{
    SetEnds(color, EndColor());
}

void LineRenderer::SetEndColor(const Color& color)
{
    SetEnds(StartColor(), color);
}

void LineRenderer::SetEnds(const Color& start, const Color& end)
{
    // Colour and alpha are keyed separately, so each end's alpha is passed again in the second
    // list.
    m_colorGradient.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

void LineRenderer::Draw(DrawContext& context)
{
    Matrix4x4 toPixels = context.WorldToPixels();
    // The object's matrix stands on the right, so it applies before the world-to-pixel step.
    if (!m_useWorldSpace)
        toPixels = toPixels * TransformMatrix::LocalToWorld(*GetTransform());
    std::vector<Station> stations;
    for (const Vector3& position : m_positions)
    {
        Vector3 pixel = toPixels.MultiplyPoint3x4(position);
        // A point within a thousandth of a pixel of the last kept one is dropped, because it would
        // give its segment no direction.
        if (stations.empty() || (Vector2(pixel.x, pixel.y) - stations.back().point).SqrMagnitude() > 1e-6f)
            stations.push_back({{pixel.x, pixel.y}});
    }
    // Closing needs three distinct stations; with two, the line would only run back over itself.
    bool loop = m_loop && stations.size() > 2;
    if (loop)
        stations.push_back(stations.front());
    if (stations.size() < 2)
        return;
    float length = 0;
    // The time field first holds the running length in pixels and is divided by the total below:
    // segments of 30 and 10 pixels give times 0, 0.75 and 1.
    for (std::size_t i = 1; i < stations.size(); ++i)
        stations[i].time = length += (stations[i].point - stations[i - 1].point).Magnitude();
    for (Station& station : stations)
        station.time = length > 0 ? station.time / length : 0;

    const Material* material = DrawnMaterial(context);
    Color tint = material ? material->MainColor() : Color::White();
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::size_t count = stations.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        bool first = i == 0, last = i + 1 == count;
        const Vector2& here = stations[i].point;
        // In a loop the last station repeats the first, so the neighbours across the seam are
        // count - 2 and 1. Both copies then get the same offset and the edges meet.
        Vector2 before = first ? (loop ? Direction(stations[count - 2].point, here) : Vector2())
                               : Direction(stations[i - 1].point, here);
        Vector2 after = last ? (loop ? Direction(here, stations[1].point) : Vector2())
                             : Direction(here, stations[i + 1].point);
        Vector2 offset = MiterOffset(before, after);
        float t = stations[i].time;
        // Half the width in pixels: 0.1 units at 100 pixels per unit gives 5, so the solid part
        // ends at 4.5 and the fade at 5.5.
        float half = (m_startWidth + (m_endWidth - m_startWidth) * t) * context.PixelsPerUnit() * 0.5f;
        Color color = m_colorGradient.Evaluate(t) * tint;
        // Keeps the colour and drops only the alpha, so the edge fades without changing hue.
        Color faded(color.r, color.g, color.b, 0);
        float inner = std::max(half - 0.5f, 0.0f), outer = half + 0.5f;
        // A line thinner than a pixel keeps its soft edges and turns fainter instead: a half width
        // of 0.2 scales alpha by 0.4.
        if (half < 0.5f)
            color.a *= half * 2;
        // The four vertices run from the left edge to the right; the indices below rely on this
        // order.
        vertices.push_back({here + offset * outer, faded, {}});
        vertices.push_back({here + offset * inner, color, {}});
        vertices.push_back({here - offset * inner, color, {}});
        vertices.push_back({here - offset * outer, faded, {}});
        if (first)
            continue;
        // Station i owns vertices 4i to 4i + 3. Each pair of stations is joined by three bands:
        // fade, solid, fade. Between stations 0 and 1, band 0 gives triangles 0, 1, 5 and 0, 5, 4.
        int current = static_cast<int>(i) * 4, previous = current - 4;
        for (int band = 0; band < 3; ++band)
            indices.insert(indices.end(), {previous + band, previous + band + 1, current + band + 1,
                                           previous + band, current + band + 1, current + band});
    }
    context.DrawTriangles(vertices, indices);
}

} // namespace Engine
