#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// The signed gap between two 2D colliders and the nearest points across it: positive while they are apart,
/// negative by the depth of their overlap when they overlap.
struct ColliderDistance2D
{
    /// The nearest point of the first collider and of the second.
    Vector2 pointA;
    Vector2 pointB;
    /// Unit direction from pointA to pointB while apart; when they overlap, the direction in which the second
    /// collider moves -distance to leave the first (zero where the depth is not measured: two edges).
    Vector2 normal;
    /// Negative (or 0 for outlines that just touch) when they overlap.
    float distance = 0.0f;
    bool isOverlapped = false;
    /// False when either collider is missing or not simulated.
    bool isValid = false;
};

} // namespace Engine
