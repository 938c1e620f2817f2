#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// A 3D vector or point of floats; x right, y up, z forward.
struct Vector3
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float newX, float newY, float newZ = 0.0f) : x(newX), y(newY), z(newZ) {}
    /// z becomes 0.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    /// z is dropped.
    constexpr operator Vector2() const { return {x, y}; }

    // Constants
    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Components
    /// 0 is x, 1 is y, 2 is z; any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY, float newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Length
    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    /// This vector with length 1; the zero vector when the length is below 1e-5.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }

    // Products and distances
    static constexpr float Dot(const Vector3& a, const Vector3& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b)
    {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// The part of v along onNormal; zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    /// The part of v across the plane with the given normal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    /// Mirrors direction on the plane whose normal is normal (of length 1).
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    /// v shortened to maxLength when it is longer.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);

    // Angles (degrees)
    /// The unsigned angle between from and to, 0..180; 0 when either is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    /// The angle from from to to, positive when turning about axis by the rotation rule of Quaternion.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

    // Interpolation and motion
    /// t is clamped to 0..1.
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Turns a towards b as directions and blends their lengths; t is clamped to 0..1.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    /// Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    /// Critically damped approach of current to target; updates velocity.
    /// smoothTime is at least 0.0001; deltaTime <= 0 changes nothing.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// Arithmetic
constexpr Vector3 operator+(const Vector3& a, const Vector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& v)
{
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3 operator*(const Vector3& v, float scale)
{
    return {v.x * scale, v.y * scale, v.z * scale};
}
constexpr Vector3 operator*(float scale, const Vector3& v)
{
    return {v.x * scale, v.y * scale, v.z * scale};
}
constexpr Vector3 operator/(const Vector3& v, float divisor)
{
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}
constexpr Vector3& operator+=(Vector3& a, const Vector3& b)
{
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, const Vector3& b)
{
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& v, float scale)
{
    return v = v * scale;
}
constexpr Vector3& operator/=(Vector3& v, float divisor)
{
    return v = v / divisor;
}

/// Approximate: equal when the squared length of the difference is below 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b)
{
    return (a - b).SqrMagnitude() < 1e-10f;
}

} // namespace Engine
