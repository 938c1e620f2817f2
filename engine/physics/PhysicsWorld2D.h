#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/Physics2DSettings.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Shape2D.h"

#include <memory>
#include <span>
#include <vector>

namespace Engine
{

class Collider2D;
class Rigidbody2D;

/// The 2D physics of one runtime (made on first use through Runtime::System). Each physics step it
/// pushes moved transforms to their bodies, steps the solver, writes the bodies' poses back to their
/// transforms and then raises the contact and trigger callbacks from a copied event list. Nothing touches
/// the solver while it steps; the same scene and inputs give the same poses, step for step.
/// Most code reaches it through Physics2D, Rigidbody2D and the colliders.
class PhysicsWorld2D : public EngineSystem
{
public:
    PhysicsWorld2D();
    ~PhysicsWorld2D() override;
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    /// The current runtime's world.
    static PhysicsWorld2D& Current();

    // Settings
    Physics2DSettings& Settings();
    /// This runtime's layer names and collision matrix (a copy of the project's).
    PhysicsLayers& Layers();

    // Stepping
    void PhysicsStep(float deltaTime) override;
    /// Pushes transforms moved since the last step to the solver now; queries see them afterwards.
    void SyncTransforms();

    // Queries (at the poses of the last step or push; see Physics2D)
    /// The hits along a ray, nearest first, one per collider; firstOnly stops at the nearest.
    std::vector<RaycastHit2D> Raycast(const Vector2& origin, const Vector2& direction, float distance,
                                      int layerMask, bool firstOnly);
    /// The colliders that overlap shape (given in world space), in the order they were enabled;
    /// at most limit of them when limit >= 0.
    std::vector<Collider2D*> Overlap(const Shape2D& shape, int layerMask, int limit = -1);
    /// As Overlap, into results (at most its size of them); returns how many it wrote.
    int Overlap(const Shape2D& shape, int layerMask, std::span<Collider2D*> results);
    ColliderDistance2D Distance(const Collider2D& a, const Collider2D& b);

    // Inspection
    /// Solver bodies: one per simulated rigid body and one per static collider.
    int BodyCount() const;
    /// Pairs of colliders that touched after the last step.
    int TouchingPairCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // Colliders
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    /// Re-attaches and rebuilds collider at the next step or query.
    void ColliderChanged(Collider2D& collider);
    Rigidbody2D* AttachedRigidbody(const Collider2D& collider);
    int ShapeCount(const Collider2D& collider);
    Bounds ColliderBounds(const Collider2D& collider);
    bool ColliderOverlapsPoint(const Collider2D& collider, const Vector2& point);

    // Bodies
    void AddBody(Rigidbody2D& rigidbody);
    void RemoveBody(Rigidbody2D& rigidbody);
    void BodyTypeChanged(Rigidbody2D& rigidbody);
    /// Teleports the body and its transform.
    void MoveBody(Rigidbody2D& rigidbody, const Vector2& position, float radians);
    std::vector<Collider2D*> AttachedColliders(const Rigidbody2D& rigidbody);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace Engine
