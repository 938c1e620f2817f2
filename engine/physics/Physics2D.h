#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/RaycastHit2D.h"

#include <span>
#include <vector>

namespace Engine
{

class Collider2D;
class PhysicsLayers;

/// The current runtime's 2D physics: settings, layer collisions and queries.
///
/// Queries see the colliders where the last physics step (or SyncTransforms) left them. A ray cast or
/// overlap that starts inside a collider hits it, at distance 0. Layer masks have one bit per layer;
/// triggers are hit while Settings().queriesHitTriggers is set. Results with several colliders list each
/// collider once: hits nearest first, overlaps in the order the colliders were made.
class Physics2D
{
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    /// Every layer but "Ignore Raycast".
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // Settings
    static Physics2DSettings& Settings();
    static PhysicsLayers& Layers();
    /// Whether colliders on layerA and layerB collide (symmetric).
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// One bit for each layer that collides with layer.
    static int GetLayerCollisionMask(int layer);
    /// Pushes transforms moved since the last step to the solver now.
    static void SyncTransforms();

    // Ray casts (direction need not be of length 1; a zero direction finds nothing)
    static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction,
                                float distance = Mathf::Infinity, int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(const Vector2& origin, const Vector2& direction,
                                                float distance = Mathf::Infinity,
                                                int layerMask = DefaultRaycastLayers);

    // Overlaps
    static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(const Vector2& point,
                                                    int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(const Vector2& point, float radius,
                                     int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(const Vector2& point, float radius,
                                                     int layerMask = DefaultRaycastLayers);
    /// A box of size about point, turned by angle degrees.
    static Collider2D* OverlapBox(const Vector2& point, const Vector2& size, float angle,
                                  int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(const Vector2& point, const Vector2& size, float angle,
                                                  int layerMask = DefaultRaycastLayers);
    /// Writes at most results.size() colliders; returns how many it wrote.
    static int OverlapBoxNonAlloc(const Vector2& point, const Vector2& size, float angle,
                                  std::span<Collider2D*> results, int layerMask = DefaultRaycastLayers);
    /// The axis-aligned box with corners pointA and pointB.
    static Collider2D* OverlapArea(const Vector2& pointA, const Vector2& pointB,
                                   int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapAreaAll(const Vector2& pointA, const Vector2& pointB,
                                                   int layerMask = DefaultRaycastLayers);

    // Distance
    /// The gap between two colliders; invalid when either is missing or not simulated.
    static ColliderDistance2D Distance(const Collider2D* colliderA, const Collider2D* colliderB);
};

} // namespace Engine
