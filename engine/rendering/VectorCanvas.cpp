/*
 * Draws shapes from signed distances. Each shape passes Cover a bounding box and a function giving
 * the distance from a point to its outline; Cover turns the distance at each pixel centre into
 * coverage, and Blend lays the colour over the float canvas. Later shapes therefore lie over
 * earlier ones. ToTexture converts the result to eight-bit pixels and fills in the colour of
 * transparent ones.
 */
#include "engine/rendering/VectorCanvas.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

/// Distance from p to the segment a-b.
float SegmentDistance(const Vector2& p, const Vector2& a, const Vector2& b)
{
    Vector2 ab = b - a;
    float lengthSquared = ab.SqrMagnitude();
    // t is the nearest point's place along the segment, held to its ends. For p = (5, 3) and a
    // segment from (0, 0) to (10, 0), t is 0.5 and the distance 3. A segment of no length uses t =
    // 0, which measures to a.
    float t = lengthSquared > 0 ? std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Magnitude();
}

/// The winding number of the closed polygon points around p.
int Winding(const Vector2& p, const std::vector<Vector2>& points)
{
    int winding = 0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        const Vector2& a = points[i];
        const Vector2& b = points[(i + 1) % points.size()];
        // side is positive when p lies left of the edge from a to b. Upward edges with p on their
        // left add one and downward edges with p on their right take one away. Each test includes
        // one end's height and excludes the other, so a vertex shared by two edges is not counted
        // twice.
        float side = (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y && b.y > p.y && side > 0)
            ++winding;
        else if (a.y > p.y && b.y <= p.y && side < 0)
            --winding;
    }
    return winding;
}

} // namespace

VectorCanvas::VectorCanvas(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, Color::Clear())
{
}

template <class Distance>
void VectorCanvas::Cover(float minX, float minY, float maxX, float maxY, const Color& color,
                         Distance signedDistance)
{
    // The extra pixel around the box leaves room for the soft edge, which reaches half a pixel
    // beyond the outline. A box wholly off the canvas leaves an empty range, and nothing is drawn.
    int x0 = std::max(0, static_cast<int>(std::floor(minX - 1)));
    int y0 = std::max(0, static_cast<int>(std::floor(minY - 1)));
    int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(maxX + 1)));
    int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(maxY + 1)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            // The outline through a pixel's centre gives half coverage; half a pixel inside gives
            // 1 and half a pixel outside gives 0. A distance of 0.2 gives 0.3.
            float coverage = std::clamp(0.5f - signedDistance(Vector2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            if (coverage > 0)
                Blend(x, y, color, coverage);
        }
}

void VectorCanvas::Blend(int x, int y, const Color& color, float coverage)
{
    Color& target = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    float sourceAlpha = color.a * coverage;
    float alpha = sourceAlpha + target.a * (1 - sourceAlpha);
    if (alpha <= 0)
        return;
    // Stored colours are not multiplied by alpha, so the mix is divided by the resulting alpha.
    // Half-transparent red over opaque blue gives alpha 1 with red and blue at 0.5; over a clear
    // pixel it stays full red at alpha 0.5. The check above prevents a division by zero.
    auto mix = [&](float source, float destination)
    { return (source * sourceAlpha + destination * target.a * (1 - sourceAlpha)) / alpha; };
    target = Color(mix(color.r, target.r), mix(color.g, target.g), mix(color.b, target.b), alpha);
}

void VectorCanvas::FillCircle(const Vector2& center, float radius, const Color& color)
{
    Cover(center.x - radius, center.y - radius, center.x + radius, center.y + radius, color,
          [&](const Vector2& p) { return (p - center).Magnitude() - radius; });
}

void VectorCanvas::FillRoundedRect(const Rect& rect, float radius, const Color& color)
{
    radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) * 0.5f);
    Vector2 center = rect.Center();
    // Half the size of the box spanned by the corner centres. For a 20 x 10 rectangle with radius
    // 3 it is (7, 2). A point 9 to the right of the centre has q = (2, -2), so the distance is 2 +
    // 0 - 3 = -1, one pixel inside the edge.
    Vector2 inner(rect.width * 0.5f - radius, rect.height * 0.5f - radius);
    Cover(rect.XMin(), rect.YMin(), rect.XMax(), rect.YMax(), color,
          [&](const Vector2& p)
          {
              Vector2 q(std::fabs(p.x - center.x) - inner.x, std::fabs(p.y - center.y) - inner.y);
              float outside = Vector2::Max(q, Vector2::Zero()).Magnitude();
              float inside = std::min(std::max(q.x, q.y), 0.0f);
              return outside + inside - radius;
          });
}

void VectorCanvas::FillPolygon(const std::vector<Vector2>& points, const Color& color)
{
    if (points.size() < 3)
        return;
    Vector2 min = points.front(), max = points.front();
    for (const Vector2& point : points)
    {
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    Cover(min.x, min.y, max.x, max.y, color,
          [&](const Vector2& p)
          {
              float distance = std::numeric_limits<float>::max();
              for (std::size_t i = 0; i < points.size(); ++i)
                  distance =
                      std::min(distance, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
              // The nearest edge gives the distance without a sign, and the winding number decides
              // the side. Both walk all points for each pixel of the box, so cost grows with area
              // times points.
              return Winding(p, points) != 0 ? -distance : distance;
          });
}

void VectorCanvas::StrokePath(const std::vector<Vector2>& points, float width, const Color& color,
                              bool closed)
{
    if (points.empty() || width <= 0)
        return;
    float half = width * 0.5f;
    Vector2 min = points.front(), max = points.front();
    for (const Vector2& point : points)
    {
        min = Vector2::Min(min, point);
        max = Vector2::Max(max, point);
    }
    // An open path has one segment fewer than points. Closing two points would retrace the same
    // segment, so they count as open.
    std::size_t segments = closed && points.size() > 2 ? points.size() : points.size() - 1;
    Cover(min.x - half, min.y - half, max.x + half, max.y + half, color,
          [&](const Vector2& p)
          {
              // Starting from the first point lets a path of a single point, which has no
              // segments, draw a round dot.
              float distance = (p - points.front()).Magnitude();
              for (std::size_t i = 0; i < segments; ++i)
                  distance =
                      std::min(distance, SegmentDistance(p, points[i], points[(i + 1) % points.size()]));
              return distance - half;
          });
}

std::vector<Vector2> VectorCanvas::Arc(const Vector2& center, float radius, float fromDegrees,
                                       float toDegrees, int segments)
{
    // At least one segment keeps the division below valid. From 0 to 90 degrees, two segments give
    // points at 0, 45 and 90; a full circle repeats its first point at the end.
    segments = std::max(segments, 1);
    std::vector<Vector2> points;
    points.reserve(segments + 1);
    for (int i = 0; i <= segments; ++i)
    {
        float angle =
            (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / segments) * Mathf::Deg2Rad;
        points.emplace_back(center.x + radius * std::cos(angle), center.y + radius * std::sin(angle));
    }
    return points;
}

Color32 VectorCanvas::BleedColor(int x, int y) const
{
    Color sum = Color::Clear();
    float count = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Color neighbour = GetPixel(x + dx, y + dy); neighbour.a > 0)
            {
                sum += neighbour;
                ++count;
            }
    if (count == 0)
        return {};
    Color average = sum / count;
    return Color32(Color(average.r, average.g, average.b, 0.0f));
}

Color VectorCanvas::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return Color::Clear();
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

std::unique_ptr<Texture> VectorCanvas::ToTexture(std::string name) const
{
    auto texture = std::make_unique<Texture>(std::move(name), m_width, m_height);
    std::vector<Color32> pixels(m_pixels.begin(), m_pixels.end());
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (m_pixels[static_cast<std::size_t>(y) * m_width + x].a <= 0)
                pixels[static_cast<std::size_t>(y) * m_width + x] = BleedColor(x, y);
    texture->SetPixels(std::move(pixels));
    return texture;
}

} // namespace Engine
