/*
 * Builds, reads and blends rotations, computing in glm double quaternions and narrowing to float
 * at the end. NormalizedOrIdentity guards the steps that need unit length. LookRotation falls back
 * on FromToRotation when up gives no sideways direction, and that falls back on AngleAxis for a
 * half turn. RotateTowards measures the gap with Angle and covers part of it with SlerpUnclamped.
 * Products are not normalised, so rounding errors can build up over a long chain.
 */
#include "engine/math/Quaternion.h"

#include "engine/math/Mathf.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <stdexcept>

namespace Engine
{
namespace
{

// Reorders to w first, as the glm constructor expects. The length is kept, so callers that need a
// unit quaternion normalise afterwards.
glm::dquat ToGlm(const Quaternion& q)
{
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(const glm::dquat& q)
{
    return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z),
            static_cast<float>(q.w)};
}

glm::dvec3 ToGlm(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

/// The quaternion scaled to length 1, or identity when it has (nearly) no length.
glm::dquat NormalizedOrIdentity(const glm::dquat& q)
{
    double length = glm::length(q);
    if (length < 1e-12)
    {
        return glm::dquat(1.0, 0.0, 0.0, 0.0);
    }
    return q / length;
}

/// Degrees wrapped into [0, 360).
float WrapDegrees(double radians)
{
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 on the next line.
    double degrees = std::fmod(glm::degrees(radians), 360.0);
    float wrapped = static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
    // A tiny negative angle such as -1e-9 becomes 359.999999999, which rounds to 360 as a float;
    // that case must return 0 to stay below 360.
    return wrapped >= 360.0f ? 0.0f : wrapped + 0.0f; // + 0 turns -0 into 0
}

/// Any unit vector at right angles to the unit vector direction.
Vector3 AnyPerpendicular(const Vector3& direction)
{
    Vector3 perpendicular = Vector3::Cross(direction, Vector3::Up());
    // The cross product with up vanishes when direction runs along the y axis; the x axis is then
    // a good partner.
    if (perpendicular.SqrMagnitude() < 1e-6f)
    {
        perpendicular = Vector3::Cross(direction, Vector3::Right());
    }
    return perpendicular.Normalized();
}

} // namespace

float Quaternion::operator[](int index) const
{
    return const_cast<Quaternion&>(*this)[index];
}

float& Quaternion::operator[](int index)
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
        throw std::out_of_range("Invalid Quaternion index!");
    }
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees)
{
    glm::dquat aboutY =
        glm::angleAxis(glm::radians(static_cast<double>(yDegrees)), glm::dvec3(0.0, 1.0, 0.0));
    glm::dquat aboutX =
        glm::angleAxis(glm::radians(static_cast<double>(xDegrees)), glm::dvec3(1.0, 0.0, 0.0));
    glm::dquat aboutZ =
        glm::angleAxis(glm::radians(static_cast<double>(zDegrees)), glm::dvec3(0.0, 0.0, 1.0));
    // The rightmost factor acts first. EulerAngles undoes exactly this order, so a change here
    // needs new matrix terms there.
    return FromGlm(aboutY * aboutX * aboutZ);
}

Quaternion Quaternion::Euler(const Vector3& degrees)
{
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis)
{
    glm::dvec3 direction = ToGlm(axis);
    double length = glm::length(direction);
    // glm::angleAxis needs a unit axis, and dividing by a length near zero would give none.
    if (length < 1e-12)
    {
        return Identity();
    }
    return FromGlm(glm::angleAxis(glm::radians(static_cast<double>(degrees)), direction / length));
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up)
{
    Vector3 ahead = forward.Normalized();
    if (ahead.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    Vector3 right = Vector3::Cross(up.Normalized(), ahead);
    // With up along forward, no sideways direction exists and the roll is undefined, so the
    // shortest turn decides it.
    if (right.SqrMagnitude() < 1e-10f)
    {
        return FromToRotation(Vector3::Forward(), ahead);
    }
    right.Normalize();
    // The given up need not be at right angles to forward, so it is rebuilt. Both factors are
    // perpendicular unit vectors, so the result already has length 1.
    Vector3 upright = Vector3::Cross(ahead, right);
    glm::dmat3 basis(ToGlm(right), ToGlm(upright), ToGlm(ahead));
    return FromGlm(NormalizedOrIdentity(glm::quat_cast(basis)));
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to)
{
    Vector3 start = from.Normalized();
    Vector3 end = to.Normalized();
    if (start.SqrMagnitude() == 0.0f || end.SqrMagnitude() == 0.0f)
    {
        return Identity();
    }
    glm::dvec3 a = ToGlm(start);
    glm::dvec3 b = ToGlm(end);
    double dot = glm::dot(a, b);
    // For opposite directions both 1 + dot and the cross product vanish, which leaves no axis; a
    // half turn about any perpendicular one does the job.
    if (dot < -1.0 + 1e-9)
    {
        return AngleAxis(180.0f, AnyPerpendicular(start));
    }
    glm::dvec3 axis = glm::cross(a, b);
    // For unit vectors, (1 + cos, sin * axis) points the same way as the half-angle quaternion, so
    // normalising replaces trigonometry. From x to y gives w = 1, z = 1, then 0.7071 each: 90
    // degrees about z.
    return FromGlm(NormalizedOrIdentity(glm::dquat(1.0 + dot, axis.x, axis.y, axis.z)));
}

Vector3 Quaternion::EulerAngles() const
{
    glm::dquat q = NormalizedOrIdentity(ToGlm(*this));
    // The rotation matrix entries that the z-then-x-then-y order needs (row, column).
    double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    double m01 = 2.0 * (q.x * q.y - q.w * q.z);
    double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    double sinX = -m12;
    // The root is never negative, so x is read within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as (80, 180, 180), the same rotation.
    double cosX = std::sqrt(m02 * m02 + m22 * m22);
    double angleX = std::atan2(sinX, cosX);
    // Both atan2 calls below take terms that share the factor cosX; near zero they would measure
    // only rounding noise.
    if (cosX > 1e-6)
    {
        return {WrapDegrees(angleX), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
    }
    // Looking straight up or down: y and z turn about the same axis, so z takes 0.
    double angleY = sinX > 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
    // Looking straight down the x = 90 pole, only y - z can be recovered: Euler(90, 30, 10) reads
    // back as (90, 20, 0).
    return {WrapDegrees(angleX), WrapDegrees(angleY), 0.0f};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const
{
    glm::dquat q = NormalizedOrIdentity(ToGlm(*this));
    // Rounding can push w just past 1, where acos gives NaN, hence the clamp. A negative w gives
    // more than 180 degrees.
    degrees = static_cast<float>(glm::degrees(2.0 * std::acos(std::fmin(std::fmax(q.w, -1.0), 1.0))));
    double sinHalf = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (sinHalf < 1e-9)
    {
        axis = Vector3::Right();
        return;
    }
    axis = Vector3(static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf),
                   static_cast<float>(q.z / sinHalf));
}

Quaternion Quaternion::Inverse(const Quaternion& rotation)
{
    double squaredLength = static_cast<double>(Dot(rotation, rotation));
    if (squaredLength == 0.0)
    {
        return Identity();
    }
    // Dividing by the squared length makes this a true inverse for a quaternion of another length
    // too; for a unit one it is just the conjugate.
    return FromGlm(glm::conjugate(ToGlm(rotation)) / squaredLength);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b)
{
    glm::dquat turn = glm::conjugate(NormalizedOrIdentity(ToGlm(a))) * NormalizedOrIdentity(ToGlm(b));
    double sinHalf = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
    // q and -q are the same rotation, so the sign of w is dropped, which caps the angle at 180.
    // atan2 stays accurate for small angles, where acos does not.
    return static_cast<float>(glm::degrees(2.0 * std::atan2(sinHalf, std::fabs(turn.w))));
}

Quaternion Quaternion::Normalize(const Quaternion& rotation)
{
    return FromGlm(NormalizedOrIdentity(ToGlm(rotation)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t)
{
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    glm::dquat start = NormalizedOrIdentity(ToGlm(a));
    glm::dquat end = NormalizedOrIdentity(ToGlm(b));
    return FromGlm(NormalizedOrIdentity(glm::slerp(start, end, static_cast<double>(t))));
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t)
{
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t)
{
    glm::dquat start = ToGlm(a);
    // Negating b leaves its rotation unchanged but puts it on the same side as a, so the blend
    // goes the shorter way.
    glm::dquat end = glm::dot(start, ToGlm(b)) < 0.0 ? -ToGlm(b) : ToGlm(b);
    return FromGlm(NormalizedOrIdentity(start * (1.0 - t) + end * static_cast<double>(t)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta)
{
    float angle = Angle(from, to);
    if (angle == 0.0f)
    {
        return to;
    }
    // With 90 degrees to go and a limit of 30, t is 1/3; the cap at 1 prevents overshooting.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion operator*(const Quaternion& a, const Quaternion& b)
{
    return FromGlm(ToGlm(a) * ToGlm(b));
}

Vector3 operator*(const Quaternion& rotation, const Vector3& point)
{
    // This is a pure rotation only when the quaternion has length 1.
    glm::dvec3 turned = ToGlm(rotation) * ToGlm(point);
    return {static_cast<float>(turned.x), static_cast<float>(turned.y), static_cast<float>(turned.z)};
}

} // namespace Engine
