#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// An axis-aligned box: its centre and its extents (half its size).
struct Bounds
{
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    /// Note: the second argument is the full size, not the extents.
    constexpr Bounds(const Vector3& newCenter, const Vector3& size) : center(newCenter), extents(size * 0.5f)
    {
    }

    // Size and corners
    constexpr Vector3 Size() const { return extents * 2.0f; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    void SetMin(const Vector3& min) { SetMinMax(min, Max()); }
    constexpr Vector3 Max() const { return center + extents; }
    void SetMax(const Vector3& max) { SetMinMax(Min(), max); }
    void SetMinMax(const Vector3& min, const Vector3& max);

    // Growing
    /// Grows the box just enough to hold point.
    void Encapsulate(const Vector3& point);
    /// Grows the box just enough to hold other.
    void Encapsulate(const Bounds& other);
    /// Grows the size by amount on every axis (half of it on each side).
    void Expand(float amount);
    void Expand(const Vector3& amount);

    // Queries
    /// True when point lies inside or on the surface.
    bool Contains(const Vector3& point) const;
    /// True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    /// The squared distance from point to the box; 0 inside.
    float SqrDistance(const Vector3& point) const;
    bool IntersectRay(const Ray& ray) const;
    /// On a hit, distance is how far along the ray the box starts (0 when the ray starts inside).
    bool IntersectRay(const Ray& ray, float& distance) const;
};

/// Approximate, as for Vector3.
constexpr bool operator==(const Bounds& a, const Bounds& b)
{
    return a.center == b.center && a.extents == b.extents;
}

} // namespace Engine
