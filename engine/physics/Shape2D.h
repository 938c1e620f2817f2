#pragma once

#include "engine/math/Vector2.h"

#include <array>

namespace Engine
{

/// One convex piece of a 2D collider, in the space of the body it belongs to (or of the world for a
/// query): a circle, a convex polygon of 3 to 8 corners, or a two-sided line segment.
struct Shape2D
{
    enum class Kind
    {
        Circle,
        Polygon,
        Edge,
    };
    static constexpr int MaxPoints = 8;

    Kind kind = Kind::Circle;
    /// The circle's centre, the polygon's corners or the edge's two ends.
    std::array<Vector2, MaxPoints> points{};
    int count = 0;
    /// Circles only.
    float radius = 0.0f;

    static Shape2D Circle(const Vector2& center, float radius)
    {
        Shape2D shape;
        shape.kind = Kind::Circle;
        shape.points[0] = center;
        shape.count = 1;
        shape.radius = radius;
        return shape;
    }
    static Shape2D Edge(const Vector2& a, const Vector2& b)
    {
        Shape2D shape;
        shape.kind = Kind::Edge;
        shape.points[0] = a;
        shape.points[1] = b;
        shape.count = 2;
        return shape;
    }
    /// corners: 3 .. MaxPoints corners of a convex outline in either turning order.
    template <class Range>
    static Shape2D Polygon(const Range& corners)
    {
        Shape2D shape;
        shape.kind = Kind::Polygon;
        for (const Vector2& corner : corners)
            if (shape.count < MaxPoints)
                shape.points[static_cast<std::size_t>(shape.count++)] = corner;
        return shape;
    }
};

} // namespace Engine
