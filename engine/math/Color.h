#pragma once

#include "engine/math/Vector4.h"

namespace Engine
{

/// A colour of four float channels, nominally 0..1 (larger values are high dynamic range).
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    /// (0, 0, 0, 0).
    constexpr Color() = default;
    constexpr Color(float newR, float newG, float newB, float newA = 1.0f)
        : r(newR), g(newG), b(newB), a(newA)
    {
    }
    /// x, y, z, w become r, g, b, a.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Constants
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channels
    /// 0 is r ... 3 is a; any other index throws std::out_of_range.
    float operator[](int index) const;
    float& operator[](int index);
    /// Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    float MaxColorComponent() const;

    // Interpolation
    /// t is clamped to 0..1.
    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    // Hue, saturation and value (each 0..1)
    static void RGBToHSV(const Color& rgb, float& hue, float& saturation, float& value);
    /// Opaque; the hue wraps round. Without hdr the channels are clamped to 0..1.
    static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);
};

// Arithmetic (channel-wise)
constexpr Color operator+(const Color& x, const Color& y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y)
{
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& c, float scale)
{
    return {c.r * scale, c.g * scale, c.b * scale, c.a * scale};
}
constexpr Color operator*(float scale, const Color& c)
{
    return c * scale;
}
constexpr Color operator/(const Color& c, float divisor)
{
    return {c.r / divisor, c.g / divisor, c.b / divisor, c.a / divisor};
}
constexpr Color& operator+=(Color& x, const Color& y)
{
    return x = x + y;
}
constexpr Color& operator-=(Color& x, const Color& y)
{
    return x = x - y;
}
constexpr Color& operator*=(Color& x, const Color& y)
{
    return x = x * y;
}
constexpr Color& operator*=(Color& c, float scale)
{
    return c = c * scale;
}
constexpr Color& operator/=(Color& c, float divisor)
{
    return c = c / divisor;
}

/// Exact in every channel.
constexpr bool operator==(const Color& x, const Color& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

} // namespace Engine
