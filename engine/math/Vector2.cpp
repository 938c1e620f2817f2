/*
 * Implements the longer 2D vector operations: checked indexing, length, reflection, angles,
 * interpolation and movement towards a target. Most results are built from the inline operators
 * and Dot, while the angle code switches to double for accuracy. No state is kept between calls;
 * SmoothDamp hands its velocity back through a reference, so the caller must pass the same
 * variable on the next step.
 */
#include "engine/math/Vector2.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{

// One factor of each product is widened first, so the multiplication itself happens in double and
// loses no float digits.
double PreciseDot(const Vector2& a, const Vector2& b)
{
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y;
}

} // namespace

float Vector2::operator[](int index) const
{
    // Reuses the writable overload for the range check; the element is returned by value, so a
    // const vector is not modified.
    return const_cast<Vector2&>(*this)[index];
}

float& Vector2::operator[](int index)
{
    switch (index)
    {
    case 0:
        return x;
    case 1:
        return y;
    default:
        throw std::out_of_range("Invalid Vector2 index!");
    }
}

float Vector2::Magnitude() const
{
    return std::sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const
{
    float magnitude = Magnitude();
    // The threshold keeps the division away from zero and tiny lengths.
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b)
{
    return (a - b).Magnitude();
}

Vector2 Vector2::Reflect(const Vector2& direction, const Vector2& normal)
{
    // With direction (1, -1) and normal (0, 1) the dot is -1, giving (1, 1).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength)
{
    if (v.SqrMagnitude() <= maxLength * maxLength)
    {
        return v;
    }
    return v.Normalized() * maxLength;
}

float Vector2::Angle(const Vector2& from, const Vector2& to)
{
    if (std::sqrt(PreciseDot(from, from) * PreciseDot(to, to)) < 1e-15)
    {
        return 0.0f;
    }
    // atan2 of the cross and dot products keeps small and near-straight angles precise.
    double sine = std::fabs(static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x);
    return static_cast<float>(std::atan2(sine, PreciseDot(from, to)) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to)
{
    // Angle drops the sign of the cross product, so it is taken again here: (1, 0) to (0, -1) has
    // cross -1 and gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta)
{
    Vector2 toTarget = target - current;
    float squaredDistance = toTarget.SqrMagnitude();
    // Equal points must return before the division below. The sign test matters because squaring
    // hides it: a delta of -5 at distance 3 would otherwise snap to target instead of moving away.
    if (squaredDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && squaredDistance <= maxDistanceDelta * maxDistanceDelta))
    {
        return target;
    }
    return current + toTarget / std::sqrt(squaredDistance) * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    if (deltaTime <= 0.0f)
    {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it; x = 1 gives 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector2 clampedTarget = current - change;
    Vector2 temp = (velocity + omega * change) * deltaTime;
    // temp was computed from the old velocity, so this update has to come after it.
    velocity = (velocity - omega * temp) * decay;
    Vector2 output = clampedTarget + (change + temp) * decay;
    // A positive dot means output lies beyond target: from 0 to 10 with output 11, 10 * 1 > 0. The
    // motion then ends exactly on target, at rest.
    if (Dot(target - current, output - target) > 0.0f)
    {
        velocity = Zero();
        return target;
    }
    return output;
}

} // namespace Engine
