/*
 * Derives corners, face centres and containment of an axis-aligned box from its centre and half
 * sizes, without changing the box. A corner value that is not listed gives a neutral point, while
 * an unlisted face throws.
 */
#include "framework/core/extensions/BoundsExtensions.h"

#include "engine/text/Format.h"

#include <stdexcept>

namespace Zemu::Extensions
{

using Engine::Bounds;
using Engine::Vector2;
using Engine::Vector3;

// The box's z is ignored: centre (2, 3) with extents (1, 1) has its top left corner at (1, 4).
Vector2 BoundsExtensions::GetCorner(const Bounds& bounds, Corner corner)
{
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    switch (corner)
    {
    case Corner::TopLeft:
        return {c.x - e.x, c.y + e.y};
    case Corner::TopRight:
        return {c.x + e.x, c.y + e.y};
    case Corner::BottomRight:
        return {c.x + e.x, c.y - e.y};
    case Corner::BottomLeft:
        return {c.x - e.x, c.y - e.y};
    }
    return {0, 0};
}

std::array<Vector3, 8> BoundsExtensions::GetCorners(const Bounds& bounds)
{
    Vector3 min = bounds.Min();
    Vector3 max = bounds.Max();
    return {Vector3(min.x, min.y, min.z), Vector3(max.x, min.y, min.z), Vector3(min.x, max.y, min.z),
            Vector3(min.x, min.y, max.z), Vector3(max.x, max.y, min.z), Vector3(min.x, max.y, max.z),
            Vector3(max.x, min.y, max.z), Vector3(max.x, max.y, max.z)};
}

// Two opposite corners are enough, because between them they carry the smallest and largest value
// of other on every axis.
bool BoundsExtensions::Contains(const Bounds& bounds, const Bounds& other)
{
    return bounds.Contains(other.Min()) && bounds.Contains(other.Max());
}

Vector3 BoundsExtensions::GetFaceCenter(const Bounds& bounds, BoxFace face)
{
    const Vector3& c = bounds.center;
    const Vector3& e = bounds.extents;
    switch (face)
    {
    case BoxFace::Top:
        return c + Vector3(0, e.y, 0);
    case BoxFace::Bottom:
        return c - Vector3(0, e.y, 0);
    case BoxFace::Left:
        return c - Vector3(e.x, 0, 0);
    case BoxFace::Right:
        return c + Vector3(e.x, 0, 0);
    // Front is the +z side and Back the -z side.
    case BoxFace::Front:
        return c + Vector3(0, 0, e.z);
    case BoxFace::Back:
        return c - Vector3(0, 0, e.z);
    }
    throw std::invalid_argument(Engine::Format("Unsupported BoxFace '{0}'.", face));
}

} // namespace Zemu::Extensions
