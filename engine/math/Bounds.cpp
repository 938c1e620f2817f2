/*
 * Does box arithmetic on a stored centre and half size. The growing calls that add points or boxes
 * take the corners, widen them and hand them to SetMinMax, which turns them back into centre and
 * extents; Expand changes the extents alone. Queries rebuild the corners and leave the box as it
 * was, and their comparisons count the surface as inside.
 */
#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

#include <utility>

namespace Engine
{

void Bounds::SetMinMax(const Vector3& min, const Vector3& max)
{
    // The centre is built from the new extents, so they come first: corners 2 and 6 give extents
    // 2, then centre 4. Swapped corners are not reordered and give negative extents.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point)
{
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other)
{
    Encapsulate(other.Min());
    Encapsulate(other.Max());
}

void Bounds::Expand(float amount)
{
    Expand(Vector3(amount, amount, amount));
}

void Bounds::Expand(const Vector3& amount)
{
    extents += amount * 0.5f;
}

bool Bounds::Contains(const Vector3& point) const
{
    Vector3 min = Min();
    Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const
{
    Vector3 min = Min();
    Vector3 max = Max();
    Vector3 otherMin = other.Min();
    Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y && max.y >= otherMin.y &&
           min.z <= otherMax.z && max.z >= otherMin.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const
{
    return Vector3::Min(Vector3::Max(point, Min()), Max());
}

float Bounds::SqrDistance(const Vector3& point) const
{
    return (ClosestPoint(point) - point).SqrMagnitude();
}

bool Bounds::IntersectRay(const Ray& ray) const
{
    float distance = 0.0f;
    return IntersectRay(ray, distance);
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    Vector3 min = Min();
    Vector3 max = Max();
    float enterAt = Mathf::NegativeInfinity;
    float leaveAt = Mathf::Infinity;
    // Clip the ray against the pair of faces of each axis in turn.
    for (int axis = 0; axis < 3; ++axis)
    {
        float origin = ray.origin[axis];
        float step = ray.direction[axis];
        // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN; it
        // can only hit if it starts between them.
        if (step == 0.0f)
        {
            if (origin < min[axis] || origin > max[axis])
            {
                return false;
            }
            continue;
        }
        float nearHit = (min[axis] - origin) / step;
        float farHit = (max[axis] - origin) / step;
        // A negative step meets the max face first: from 4 with step -1, faces 1 and 3 give 3 and
        // 1.
        if (nearHit > farHit)
        {
            std::swap(nearHit, farHit);
        }
        enterAt = Mathf::Max(enterAt, nearHit);
        leaveAt = Mathf::Min(leaveAt, farHit);
        if (enterAt > leaveAt)
        {
            return false;
        }
    }
    // The whole box lies behind the origin.
    if (leaveAt < 0.0f)
    {
        return false;
    }
    // Starting inside makes enterAt negative, hence the 0. The result counts lengths of
    // ray.direction, and a miss leaves distance unwritten.
    distance = Mathf::Max(enterAt, 0.0f);
    return true;
}

} // namespace Engine
