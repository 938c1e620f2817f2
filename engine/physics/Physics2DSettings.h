#pragma once

#include "engine/math/Vector2.h"

namespace Engine
{

/// How the 2D world steps and answers queries; each runtime has its own (Physics2D::Settings()).
struct Physics2DSettings
{
    /// World units per second squared.
    Vector2 gravity = {0.0f, -9.81f};
    /// Velocity passes of the contact solver per step.
    int velocityIterations = 2;
    /// Position passes of the contact solver per step.
    int positionIterations = 4;
    /// Ray casts and overlaps report trigger colliders too.
    bool queriesHitTriggers = true;
    /// A ray cast that starts inside a collider hits it at distance 0.
    bool queriesStartInColliders = true;
};

} // namespace Engine
