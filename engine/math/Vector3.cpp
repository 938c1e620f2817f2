/*
 * Implements the longer 3D vector operations: checked indexing, length, projection, angles,
 * interpolation along a line or an arc, and movement towards a target. Angle and slerp use
 * double-precision dot products, since float rounding matters most near parallel directions. The
 * functions keep no state of their own; SmoothDamp reads and rewrites the velocity its caller
 * passes in, which must be carried from step to step.
 */
#include "engine/math/Vector3.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{

double PreciseDot(const Vector3& a, const Vector3& b)
{
    return static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z;
}

/// Any unit vector at right angles to the unit vector direction.
Vector3 AnyPerpendicular(const Vector3& direction)
{
    // The cross product is at right angles to both inputs, but it shrinks to zero as direction
    // nears the up axis.
    Vector3 perpendicular = Vector3::Cross(direction, Vector3::Up());
    // For a unit direction this is the squared sine of the angle to the up axis, so the fallback
    // starts within about 0.06 degrees of it. Right is then far from parallel: for direction (0,
    // 1, 0) it gives (0, 0, -1).
    if (perpendicular.SqrMagnitude() < 1e-6f)
    {
        perpendicular = Vector3::Cross(direction, Vector3::Right());
    }
    return perpendicular.Normalized();
}

} // namespace

float Vector3::operator[](int index) const
{
    return const_cast<Vector3&>(*this)[index];
}

float& Vector3::operator[](int index)
{
    switch (index)
    {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        throw std::out_of_range("Invalid Vector3 index!");
    }
}

float Vector3::Magnitude() const
{
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const
{
    float magnitude = Magnitude();
    return magnitude > 1e-5f ? *this / magnitude : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b)
{
    return (a - b).Magnitude();
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal)
{
    float squaredLength = Dot(onNormal, onNormal);
    // Prevents a division by zero for a zero normal; ProjectOnPlane then returns v unchanged.
    if (squaredLength < Mathf::Epsilon)
    {
        return Zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (4,
    // 0, 0) scales by 8 / 16 and gives (2, 0, 0).
    return onNormal * (Dot(v, onNormal) / squaredLength);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal)
{
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal)
{
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength)
{
    if (v.SqrMagnitude() <= maxLength * maxLength)
    {
        return v;
    }
    return v.Normalized() * maxLength;
}

float Vector3::Angle(const Vector3& from, const Vector3& to)
{
    if (std::sqrt(PreciseDot(from, from) * PreciseDot(to, to)) < 1e-15)
    {
        return 0.0f;
    }
    // atan2 of the cross and dot products keeps small and near-straight angles precise.
    double crossX = static_cast<double>(from.y) * to.z - static_cast<double>(from.z) * to.y;
    double crossY = static_cast<double>(from.z) * to.x - static_cast<double>(from.x) * to.z;
    double crossZ = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
    // The length of the cross product is never negative, so atan2 yields 0 to 180 degrees.
    double sine = std::sqrt(crossX * crossX + crossY * crossY + crossZ * crossZ);
    return static_cast<float>(std::atan2(sine, PreciseDot(from, to)) * (180.0 / 3.14159265358979323846));
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis)
{
    // The cross product points along the turning axis from from to to; comparing it with axis
    // picks the sign, so reversing axis flips the result.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t)
{
    float lengthA = a.Magnitude();
    float lengthB = b.Magnitude();
    // A vector this short has no dependable direction, so the blend falls back to a straight line.
    if (lengthA < 1e-5f || lengthB < 1e-5f)
    {
        return LerpUnclamped(a, b, t);
    }
    Vector3 directionA = a / lengthA;
    Vector3 directionB = b / lengthB;
    // Rounding can push the dot of two unit vectors slightly past 1, where acos would return NaN.
    double dot = std::fmin(std::fmax(PreciseDot(directionA, directionB), -1.0), 1.0);
    // For almost equal directions the arc is practically a straight line, and across would come
    // from a difference too small to trust.
    if (dot > 1.0 - 1e-7)
    {
        return LerpUnclamped(a, b, t);
    }
    // Removing the part of directionB along directionA leaves the perpendicular part, so
    // directionA and across span the plane of the turn.
    Vector3 across = (directionB - directionA * static_cast<float>(dot)).Normalized();
    // Exactly opposite directions leave nothing to normalize and define no plane, so one is chosen
    // for the half turn.
    if (across.SqrMagnitude() == 0.0f)
    {
        across = AnyPerpendicular(directionA);
    }
    // From (1, 0, 0) to (0, 3, 0) at t = 0.5 the angle is 45 degrees and the blended length 2,
    // giving about (1.414, 1.414, 0).
    double angle = std::acos(dot) * t;
    Vector3 direction =
        directionA * static_cast<float>(std::cos(angle)) + across * static_cast<float>(std::sin(angle));
    return direction * (lengthA + (lengthB - lengthA) * t);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta)
{
    Vector3 toTarget = target - current;
    float squaredDistance = toTarget.SqrMagnitude();
    // Returning here avoids dividing by a zero distance and stops an overshoot. A negative delta
    // skips the second test and moves away from target.
    if (squaredDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && squaredDistance <= maxDistanceDelta * maxDistanceDelta))
    {
        return target;
    }
    return current + toTarget / std::sqrt(squaredDistance) * maxDistanceDelta;
}

Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                            float smoothTime, float maxSpeed, float deltaTime)
{
    if (deltaTime <= 0.0f)
    {
        return current;
    }
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits the gap that drives the motion: maxSpeed 4 with smoothTime 0.5 lets at most 2 units
    // count, which bounds the speed.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = clampedTarget + (change + temp) * decay;
    // Tested against the real target rather than clampedTarget, so a shortened gap does not end
    // the motion early.
    if (Dot(target - current, output - target) > 0.0f)
    {
        velocity = Zero();
        return target;
    }
    return output;
}

} // namespace Engine
