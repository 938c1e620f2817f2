#pragma once

#include "engine/math/Vector2.h"

#include <vector>

namespace Engine
{

/// Splits a simple polygon outline into convex pieces the 2D solver can take.
class PolygonDecomposition
{
public:
    /// Convex pieces (counter-clockwise, 3 .. maxCorners corners each) that together cover outline.
    /// outline may turn either way and may repeat its first point at the end; fewer than three distinct
    /// corners give no piece.
    static std::vector<std::vector<Vector2>> ConvexPieces(const std::vector<Vector2>& outline,
                                                          int maxCorners = 8);
    /// Twice the signed area: positive for a counter-clockwise outline.
    static float SignedArea2(const std::vector<Vector2>& outline);
    static bool IsConvex(const std::vector<Vector2>& counterClockwise);
};

} // namespace Engine
