#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// The gap between two 2D colliders and the nearest points across it.
struct ColliderDistance2D
{
    /// The nearest point of the first collider and of the second.
    Vector2 pointA;
    Vector2 pointB;
    /// Unit direction from pointA to pointB; zero when the colliders overlap.
    Vector2 normal;
    /// 0 when they overlap.
    float distance = 0.0f;
    bool isOverlapped = false;
    /// False when either collider is missing or not simulated.
    bool isValid = false;
};

} // namespace Engine
