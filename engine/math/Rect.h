#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// An axis-aligned rectangle: position (x, y) of its minimum corner and its size.
struct Rect
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float newX, float newY, float newWidth, float newHeight)
        : x(newX), y(newY), width(newWidth), height(newHeight)
    {
    }
    constexpr Rect(const Vector2& position, const Vector2& size)
        : x(position.x), y(position.y), width(size.x), height(size.y)
    {
    }
    static constexpr Rect Zero() { return {}; }
    /// The rectangle from (xMin, yMin) to (xMax, yMax).
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax)
    {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    // Edges (setting one edge keeps the opposite edge in place)
    constexpr float XMin() const { return x; }
    void SetXMin(float value);
    constexpr float XMax() const { return x + width; }
    void SetXMax(float value) { width = value - x; }
    constexpr float YMin() const { return y; }
    void SetYMin(float value);
    constexpr float YMax() const { return y + height; }
    void SetYMax(float value) { height = value - y; }

    // Corners, centre and size
    constexpr Vector2 Position() const { return {x, y}; }
    void SetPosition(const Vector2& position);
    constexpr Vector2 Size() const { return {width, height}; }
    void SetSize(const Vector2& size);
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Moves the rectangle so that its centre is center; the size stays.
    void SetCenter(const Vector2& center);
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    void SetMin(const Vector2& min);
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    void SetMax(const Vector2& max);

    // Tests
    /// Minimum edges inside, maximum edges outside. With allowInverse a negative width or height counts too.
    bool Contains(const Vector2& point, bool allowInverse = false) const;
    /// True when the rectangles share some area. With allowInverse negative sizes are flipped first.
    bool Overlaps(const Rect& other, bool allowInverse = false) const;

    // Normalized coordinates
    /// The point at (0..1, 0..1) inside rect; coordinates are clamped.
    static Vector2 NormalizedToPoint(const Rect& rect, const Vector2& normalized);
    /// Where point lies in rect as (0..1, 0..1), clamped.
    static Vector2 PointToNormalized(const Rect& rect, const Vector2& point);
};

/// Exact in every field.
constexpr bool operator==(const Rect& a, const Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace Engine
