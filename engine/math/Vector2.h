#pragma once

namespace Engine
{

/// A 2D vector or point of floats.
struct Vector2
{
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float newX, float newY) : x(newX), y(newY) {}

    // Constants
    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Components
    /// 0 is x, 1 is y; any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    void Set(float newX, float newY)
    {
        x = newX;
        y = newY;
    }

    // Length
    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    /// This vector with length 1; the zero vector when the length is below 1e-5.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    // Products and distances
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    /// Component-wise product.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b)
    {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b)
    {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    /// v turned a quarter to the left: (-y, x).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    /// Mirrors direction on the line whose normal is normal (of length 1).
    static Vector2 Reflect(const Vector2& direction, const Vector2& normal);
    /// v shortened to maxLength when it is longer.
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);

    // Angles (degrees)
    /// The unsigned angle between from and to, 0..180; 0 when either is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    /// The angle from from to to, positive counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);

    // Interpolation and motion
    /// t is clamped to 0..1.
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    /// Moves current towards target by at most maxDistanceDelta, never past it.
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    /// Critically damped approach of current to target; updates velocity.
    /// smoothTime is at least 0.0001; deltaTime <= 0 changes nothing.
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity,
                              float smoothTime, float maxSpeed, float deltaTime);
};

// Arithmetic (component-wise for two vectors)
constexpr Vector2 operator+(const Vector2& a, const Vector2& b)
{
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(const Vector2& a, const Vector2& b)
{
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator*(const Vector2& a, const Vector2& b)
{
    return {a.x * b.x, a.y * b.y};
}
constexpr Vector2 operator/(const Vector2& a, const Vector2& b)
{
    return {a.x / b.x, a.y / b.y};
}
constexpr Vector2 operator-(const Vector2& v)
{
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(const Vector2& v, float scale)
{
    return {v.x * scale, v.y * scale};
}
constexpr Vector2 operator*(float scale, const Vector2& v)
{
    return {v.x * scale, v.y * scale};
}
constexpr Vector2 operator/(const Vector2& v, float divisor)
{
    return {v.x / divisor, v.y / divisor};
}
constexpr Vector2& operator+=(Vector2& a, const Vector2& b)
{
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, const Vector2& b)
{
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& v, float scale)
{
    return v = v * scale;
}
constexpr Vector2& operator/=(Vector2& v, float divisor)
{
    return v = v / divisor;
}

/// Approximate: equal when the squared length of the difference is below 1e-10.
constexpr bool operator==(const Vector2& a, const Vector2& b)
{
    return (a - b).SqrMagnitude() < 1e-10f;
}

} // namespace Engine
