/*
 * Reduces a plane to a unit normal and an offset, then answers projections and ray hits from
 * signed distances. The three-point form goes through the point-and-normal form.
 */
#include "engine/math/Plane.h"

#include "engine/math/Mathf.h"

namespace Engine
{

Plane::Plane(const Vector3& inNormal, float inDistance) : normal(inNormal.Normalized()), distance(inDistance)
{
}

Plane::Plane(const Vector3& inNormal, const Vector3& point)
{
    SetNormalAndPosition(inNormal, point);
}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c)
{
    Set3Points(a, b, c);
}

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& point)
{
    normal = inNormal.Normalized();
    // Needs the normal already normalised: normal (0, 2, 0) through (0, 3, 0) gives (0, 1, 0) and
    // distance -3.
    distance = -Vector3::Dot(normal, point);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c)
{
    SetNormalAndPosition(Vector3::Cross(b - a, c - a), a);
}

Vector3 Plane::ClosestPointOnPlane(const Vector3& point) const
{
    return point - normal * GetDistanceToPoint(point);
}

bool Plane::Raycast(const Ray& ray, float& enter) const
{
    float along = Vector3::Dot(ray.direction, normal);
    if (Mathf::Approximately(along, 0.0f))
    {
        enter = 0.0f;
        return false;
    }
    // From 4 units above, straight down: -4 / -1 = 4.
    enter = -GetDistanceToPoint(ray.origin) / along;
    return enter > 0.0f;
}

} // namespace Engine
