/*
 * Implements checked indexing, length, projection, interpolation and stepwise movement for
 * four-component float vectors. Lerp limits t and passes on to LerpUnclamped; the other operations
 * are likewise independent of any stored state.
 */
#include "engine/math/Vector4.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{

float Vector4::operator[](int index) const
{
    return const_cast<Vector4&>(*this)[index];
}

float& Vector4::operator[](int index)
{
    switch (index)
    {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    case 3:
        return w;
    default:
        throw std::out_of_range("Invalid Vector4 index!");
    }
}

float Vector4::Magnitude() const
{
    return std::sqrt(SqrMagnitude());
}

Vector4 Vector4::Normalized() const
{
    float magnitude = Magnitude();
    // Tiny lengths give the zero vector instead of a division by almost nothing.
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

float Vector4::Distance(const Vector4& a, const Vector4& b)
{
    return (a - b).Magnitude();
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b)
{
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b)
{
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

Vector4 Vector4::Project(const Vector4& v, const Vector4& onNormal)
{
    float squaredLength = Dot(onNormal, onNormal);
    // Guards the division below against a zero or nearly zero onNormal.
    if (squaredLength < Mathf::Epsilon)
    {
        return Zero();
    }
    return onNormal * (Dot(v, onNormal) / squaredLength);
}

Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t)
{
    // A t outside 0..1 continues along the line: from 2 to 6, t = 1.5 gives 8.
    return a + (b - a) * t;
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta)
{
    Vector4 toTarget = target - current;
    float squaredDistance = toTarget.SqrMagnitude();
    // The zero test protects the division below, and the sign test keeps a negative delta from
    // counting as a reachable distance.
    if (squaredDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && squaredDistance <= maxDistanceDelta * maxDistanceDelta))
    {
        return target;
    }
    // Scales the unit direction by the step: at distance 10 a delta of 4 covers 4 and leaves 6.
    return current + toTarget / std::sqrt(squaredDistance) * maxDistanceDelta;
}

} // namespace Engine
