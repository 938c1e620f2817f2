#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// An infinite plane: the points p with Dot(normal, p) + distance = 0; normal has length 1.
struct Plane
{
    Vector3 normal;
    float distance = 0.0f;

    Plane() = default;
    /// The normal is normalised.
    Plane(const Vector3& inNormal, float inDistance);
    /// The plane through point facing along inNormal (normalised).
    Plane(const Vector3& inNormal, const Vector3& point);
    /// The plane through a, b and c; its normal is Cross(b - a, c - a) normalised.
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    // Changing
    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& point);
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);
    /// The same plane facing the other way.
    Plane Flipped() const { return {-normal, -distance}; }

    // Queries
    /// Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const { return Vector3::Dot(normal, point) + distance; }
    /// True on the side the normal points to.
    bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    Vector3 ClosestPointOnPlane(const Vector3& point) const;
    /// True when the ray meets the plane ahead of its origin; enter is the distance along it
    /// (negative when the plane lies behind, 0 when the ray runs parallel).
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace Engine
