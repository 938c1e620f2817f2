/*
 * Defines an integer 3D vector for exact grid arithmetic, largely constexpr and inline. It widens
 * implicitly to Vector3 so float functions accept it, while turning floats into ints requires
 * choosing floor, ceil or round by name. Sums and products are computed in int without widening,
 * so callers must keep them in range.
 */
#pragma once

#include "engine/math/Vector3.h"

namespace Engine
{

/// A 3D vector or grid position of ints.
struct Vector3Int
{
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // With z defaulting to 0, two arguments make a position in the z = 0 plane.
    constexpr Vector3Int(int newX, int newY, int newZ = 0) : x(newX), y(newY), z(newZ) {}
    // C++ applies at most one user-defined conversion implicitly, so this does not chain on to
    // Vector2 through Vector3. Components beyond 16777216 in size may be rounded.
    constexpr operator Vector3() const
    {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    // Constants
    static constexpr Vector3Int Zero() { return {0, 0, 0}; }
    static constexpr Vector3Int One() { return {1, 1, 1}; }
    static constexpr Vector3Int Up() { return {0, 1, 0}; }
    static constexpr Vector3Int Down() { return {0, -1, 0}; }
    static constexpr Vector3Int Left() { return {-1, 0, 0}; }
    static constexpr Vector3Int Right() { return {1, 0, 0}; }
    static constexpr Vector3Int Forward() { return {0, 0, 1}; }
    static constexpr Vector3Int Back() { return {0, 0, -1}; }

    // Components
    /// 0 is x, 1 is y, 2 is z; any other index throws std::out_of_range.
    int operator[](int index) const;
    int& operator[](int index);
    void Set(int newX, int newY, int newZ)
    {
        x = newX;
        y = newY;
        z = newZ;
    }

    // Length
    float Magnitude() const;
    // The squares and their sum must fit in int; comparing squared lengths avoids a square root
    // when they do.
    constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }
    static float Distance(const Vector3Int& a, const Vector3Int& b);

    // Component-wise operations
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b)
    {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Works per component, so the result can mix both inputs: (1, 5, 0) and (3, 2, 4) give (1, 2,
    // 0).
    static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    /// Clamps each component into min..max.
    void Clamp(const Vector3Int& min, const Vector3Int& max);

    // From float vectors (saturating; NaN gives 0)
    static Vector3Int FloorToInt(const Vector3& v);
    static Vector3Int CeilToInt(const Vector3& v);
    /// Halves go to the even neighbour.
    static Vector3Int RoundToInt(const Vector3& v);
};

// Arithmetic
constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
// Component-wise like Scale, neither a dot nor a cross product.
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr Vector3Int operator-(const Vector3Int& v)
{
    return {-v.x, -v.y, -v.z};
}
constexpr Vector3Int operator*(const Vector3Int& v, int scale)
{
    return {v.x * scale, v.y * scale, v.z * scale};
}
constexpr Vector3Int operator*(int scale, const Vector3Int& v)
{
    return v * scale;
}
/// Integer division of each component.
constexpr Vector3Int operator/(const Vector3Int& v, int divisor)
{
    // Rounds towards zero: (-7, 7, 1) / 2 is (-3, 3, 0). Grid cells of negative positions
    // therefore differ from those found by flooring. The divisor must not be 0.
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b)
{
    // Returns the updated left operand by reference, so assignments can be chained.
    return a = a + b;
}
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b)
{
    return a = a - b;
}
// Compares exactly, while Vector3 accepts a small difference.
constexpr bool operator==(const Vector3Int& a, const Vector3Int& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace Engine
