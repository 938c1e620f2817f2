#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine
{

/// A 4D vector of floats.
struct Vector4
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float newX, float newY, float newZ = 0.0f, float newW = 0.0f)
        : x(newX), y(newY), z(newZ), w(newW)
    {
    }
    /// w becomes 0.
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    /// z and w become 0.
    constexpr Vector4(const Vector2& v) : x(v.x), y(v.y) {}
    /// w is dropped.
    constexpr operator Vector3() const { return {x, y, z}; }
    /// z and w are dropped.
    constexpr operator Vector2() const { return {x, y}; }

    // Constants
    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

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

    // Length
    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    /// This vector with length 1; the zero vector when the length is below 1e-5.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    // Products and distances
    static constexpr float Dot(const Vector4& a, const Vector4& b)
    {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    /// Component-wise product.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
    /// The part of v along onNormal; zero when onNormal is zero.
    static Vector4 Project(const Vector4& v, const Vector4& onNormal);

    // Interpolation and motion
    /// t is clamped to 0..1.
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    /// Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
};

// Arithmetic
constexpr Vector4 operator+(const Vector4& a, const Vector4& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& v)
{
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(const Vector4& v, float scale)
{
    return {v.x * scale, v.y * scale, v.z * scale, v.w * scale};
}
constexpr Vector4 operator*(float scale, const Vector4& v)
{
    return v * scale;
}
constexpr Vector4 operator/(const Vector4& v, float divisor)
{
    return {v.x / divisor, v.y / divisor, v.z / divisor, v.w / divisor};
}
constexpr Vector4& operator+=(Vector4& a, const Vector4& b)
{
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, const Vector4& b)
{
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& v, float scale)
{
    return v = v * scale;
}
constexpr Vector4& operator/=(Vector4& v, float divisor)
{
    return v = v / divisor;
}

/// Approximate: equal when the squared length of the difference is below 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b)
{
    return (a - b).SqrMagnitude() < 1e-10f;
}

} // namespace Engine
