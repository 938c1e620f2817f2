#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

/// A rotation as a unit quaternion. A positive angle about an axis turns by the right-hand rule in
/// x-right, y-up, z-forward coordinates: 90 degrees about z take (1, 0, 0) to (0, 1, 0).
struct Quaternion
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// The identity rotation.
    constexpr Quaternion() = default;
    constexpr Quaternion(float newX, float newY, float newZ, float newW) : x(newX), y(newY), z(newZ), w(newW)
    {
    }

    // Constants
    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Components
    /// 0 is x ... 3 is w; any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ, float newW)
    {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    // Construction
    /// Turns zDegrees about the z axis, then xDegrees about the x axis, then yDegrees about the y axis.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees);
    /// Turns degrees about axis (any length); identity for a zero axis.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    /// The rotation that turns the z axis to forward and the y axis as close to up as it can.
    /// A zero forward gives identity; an up along forward gives FromToRotation(Forward(), forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    /// The shortest rotation that turns the direction from to the direction to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    // Reading
    /// The Euler angles (degrees, each in [0, 360)) that Euler turns back into this rotation.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees) { *this = Euler(degrees); }
    /// The angle (degrees, 0..360) and unit axis of this rotation; the x axis for identity.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // Operations
    static Quaternion Inverse(const Quaternion& rotation);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The angle in degrees (0..180) of the turn from a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    /// Length 1; identity when the length is (nearly) zero.
    static Quaternion Normalize(const Quaternion& rotation);
    Quaternion Normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }

    // Interpolation (the shorter way round, results normalised)
    /// t is clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// t is clamped to 0..1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    /// Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

/// First turns by b, then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
/// Turns point by rotation.
Vector3 operator*(const Quaternion& rotation, const Vector3& point);

/// Approximate: equal when their dot product exceeds 1 - 1e-6 (so q and -q differ).
constexpr bool operator==(const Quaternion& a, const Quaternion& b)
{
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

} // namespace Engine
