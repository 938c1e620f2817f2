/*
 * Defines an integer 2D vector for exact grid arithmetic, with most operations constexpr and
 * inline. It converts implicitly to Vector2, so it can be passed where a float vector is expected,
 * while the way back goes through the named rounding functions. Arithmetic stays in int, and
 * results must fit that type.
 */
#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// A 2D vector or grid position of ints.
struct Vector2Int
{
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int newX, int newY) : x(newX), y(newY) {}
    // Floats hold whole numbers exactly up to 16777216 in size; larger components may be rounded.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Constants
    static constexpr Vector2Int Zero() { return {0, 0}; }
    static constexpr Vector2Int One() { return {1, 1}; }
    static constexpr Vector2Int Up() { return {0, 1}; }
    static constexpr Vector2Int Down() { return {0, -1}; }
    static constexpr Vector2Int Left() { return {-1, 0}; }
    static constexpr Vector2Int Right() { return {1, 0}; }

    // Components
    /// 0 is x, 1 is y; any other index throws std::out_of_range.
    int operator[](int index) const;
    // Returns a reference, so v[0] = 3 writes x.
    int& operator[](int index);
    void Set(int newX, int newY)
    {
        x = newX;
        y = newY;
    }

    // Length
    float Magnitude() const;
    // Computed wholly in int, so the squares and their sum must fit; Magnitude works in double
    // instead.
    constexpr int SqrMagnitude() const { return x * x + y * y; }
    static float Distance(const Vector2Int& a, const Vector2Int& b);

    // Component-wise operations
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b)
    {
        return {a.x * b.x, a.y * b.y};
    }
    // Picks per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    // Together with Min this yields the opposite corners of the box around two points.
    static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    /// Clamps each component into min..max.
    void Clamp(const Vector2Int& min, const Vector2Int& max);

    // From float vectors (saturating; NaN gives 0)
    static Vector2Int FloorToInt(const Vector2& v);
    static Vector2Int CeilToInt(const Vector2& v);
    /// Halves go to the even neighbour.
    static Vector2Int RoundToInt(const Vector2& v);
};

// Arithmetic
constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b)
{
    return {a.x - b.x, a.y - b.y};
}
// Multiplies component by component like Scale; it is not a dot product.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b)
{
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2Int operator-(const Vector2Int& v)
{
    return {-v.x, -v.y};
}
constexpr Vector2Int operator*(const Vector2Int& v, int scale)
{
    return {v.x * scale, v.y * scale};
}
constexpr Vector2Int operator*(int scale, const Vector2Int& v)
{
    return {v.x * scale, v.y * scale};
}
/// Integer division of each component.
constexpr Vector2Int operator/(const Vector2Int& v, int divisor)
{
    // Truncates towards zero, so -7 / 2 is -3, whereas flooring -3.5 gives -4. The divisor must
    // not be 0.
    return {v.x / divisor, v.y / divisor};
}
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b)
{
    return a = a + b;
}
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b)
{
    return a = a - b;
}
// Exact, unlike the tolerant comparison of Vector2.
constexpr bool operator==(const Vector2Int& a, const Vector2Int& b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace Engine
