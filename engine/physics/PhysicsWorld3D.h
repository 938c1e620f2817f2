#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ContactTracker3D.h"
#include "engine/physics/ConvexShape3D.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

#include <vector>

namespace Engine
{

class Collider;

/// The 3D colliders of one runtime (made on first use through Runtime::System) and the queries over
/// them. There is no 3D solver: queries test each enabled collider's shape where its transform is now,
/// and after each physics step the colliders that overlap get their contact and trigger callbacks.
class PhysicsWorld3D : public EngineSystem
{
public:
    PhysicsWorld3D() = default;
    ~PhysicsWorld3D() override;
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    /// The current runtime's 3D world.
    static PhysicsWorld3D& Current();

    // Settings
    /// Whether queries that use the global setting report triggers; true by default.
    bool QueriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { m_queriesHitTriggers = hit; }

    // Stepping
    /// Raises the contact and trigger callbacks of the colliders as they stand now.
    void PhysicsStep(float deltaTime) override;

    // Colliders
    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Enabled colliders in the order they were enabled.
    const std::vector<Collider*>& Colliders() const { return m_colliders; }

    // Queries
    /// The colliders that overlap shape, in the order they were enabled.
    std::vector<Collider*> Overlap(const ConvexShape3D& shape, int layerMask,
                                   QueryTriggerInteraction triggers) const;
    /// Sweeps shape along direction (any length but zero) up to maxDistance; hits nearest first, one per
    /// collider. A collider the shape starts in is hit at distance 0.
    std::vector<RaycastHit> Cast(const ConvexShape3D& shape, const Vector3& direction, float maxDistance,
                                 int layerMask, QueryTriggerInteraction triggers) const;

private:
    bool Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const;

    std::vector<Collider*> m_colliders;
    bool m_queriesHitTriggers = true;
    ContactTracker3D m_contacts;
};

} // namespace Engine
