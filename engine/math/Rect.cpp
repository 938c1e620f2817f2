/*
 * Edits and tests rectangles kept as a corner and a size, with the maximum edges derived from
 * both. Moving an edge past its opposite is allowed and leaves a negative size, which the tests
 * flip only when allowInverse is set.
 */
#include "engine/math/Rect.h"

#include "engine/math/Mathf.h"

namespace Engine
{
namespace
{

/// The same area with a non-negative width and height.
Rect WithPositiveSize(const Rect& rect)
{
    // x = 5 with width -3 becomes x = 2 with width 3.
    return Rect::MinMaxRect(Mathf::Min(rect.XMin(), rect.XMax()), Mathf::Min(rect.YMin(), rect.YMax()),
                            Mathf::Max(rect.XMin(), rect.XMax()), Mathf::Max(rect.YMin(), rect.YMax()));
}

} // namespace

void Rect::SetXMin(float value)
{
    // Must be read before x changes, since XMax is x + width. With x = 2 and width 8, SetXMin(5)
    // keeps the edge at 10 and leaves width 5.
    float oldMax = XMax();
    x = value;
    width = oldMax - x;
}

void Rect::SetYMin(float value)
{
    float oldMax = YMax();
    y = value;
    height = oldMax - y;
}

void Rect::SetPosition(const Vector2& position)
{
    x = position.x;
    y = position.y;
}

void Rect::SetSize(const Vector2& size)
{
    width = size.x;
    height = size.y;
}

void Rect::SetCenter(const Vector2& center)
{
    x = center.x - width * 0.5f;
    y = center.y - height * 0.5f;
}

void Rect::SetMin(const Vector2& min)
{
    SetXMin(min.x);
    SetYMin(min.y);
}

void Rect::SetMax(const Vector2& max)
{
    SetXMax(max.x);
    SetYMax(max.y);
}

bool Rect::Contains(const Vector2& point, bool allowInverse) const
{
    Rect area = allowInverse ? WithPositiveSize(*this) : *this;
    // Half-open edges give a point on a shared border to just one of two neighbours.
    return point.x >= area.XMin() && point.x < area.XMax() && point.y >= area.YMin() && point.y < area.YMax();
}

bool Rect::Overlaps(const Rect& other, bool allowInverse) const
{
    Rect self = allowInverse ? WithPositiveSize(*this) : *this;
    Rect that = allowInverse ? WithPositiveSize(other) : other;
    // Strict comparisons mean that touching is not overlapping: 0..5 and 5..10 give false.
    return that.XMax() > self.XMin() && that.XMin() < self.XMax() && that.YMax() > self.YMin() &&
           that.YMin() < self.YMax();
}

Vector2 Rect::NormalizedToPoint(const Rect& rect, const Vector2& normalized)
{
    return {Mathf::Lerp(rect.XMin(), rect.XMax(), normalized.x),
            Mathf::Lerp(rect.YMin(), rect.YMax(), normalized.y)};
}

Vector2 Rect::PointToNormalized(const Rect& rect, const Vector2& point)
{
    return {Mathf::InverseLerp(rect.XMin(), rect.XMax(), point.x),
            Mathf::InverseLerp(rect.YMin(), rect.YMax(), point.y)};
}

} // namespace Engine
