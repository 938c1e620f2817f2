#pragma once

namespace Engine
{

/// Whether a 3D query reports trigger colliders.
enum class QueryTriggerInteraction
{
    /// As Physics::QueriesHitTriggers() says.
    UseGlobal = 0,
    Ignore = 1,
    Collide = 2,
};

} // namespace Engine
