/*
 * Keeps a list of collider pointers it does not own and answers overlap and sweep queries by
 * scanning that list. Both queries filter each collider through Accepts, then pass its world shape
 * to Gjk3D for the exact test. The physics step hands the same list to the contact tracker, so a
 * collider takes part only between Add and Remove.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Gjk3D.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

PhysicsWorld3D::~PhysicsWorld3D()
{
    // Colliders can outlive the world, so their back pointers are cleared rather than left
    // dangling.
    for (Collider* collider : m_colliders)
        collider->m_world = nullptr;
}

PhysicsWorld3D& PhysicsWorld3D::Current()
{
    return Runtime::Current().System<PhysicsWorld3D>();
}

void PhysicsWorld3D::PhysicsStep(float)
{
    m_contacts.Step(m_colliders);
}

void PhysicsWorld3D::Add(Collider& collider)
{
    // A repeated Add keeps the collider's original place and stops queries reporting it twice.
    if (std::find(m_colliders.begin(), m_colliders.end(), &collider) == m_colliders.end())
        m_colliders.push_back(&collider);
}

void PhysicsWorld3D::Remove(Collider& collider)
{
    std::erase(m_colliders, &collider);
}

bool PhysicsWorld3D::Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) const
{
    if (!collider.IsAlive())
        return false;
    if (collider.IsTrigger())
    {
        bool hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                               ? m_queriesHitTriggers
                               : triggers == QueryTriggerInteraction::Collide;
        if (!hitTriggers)
            return false;
    }
    int layer = collider.GetSceneObject()->Layer();
    // The range test must precede the shift, which is undefined for negative counts or 32 and
    // above. With mask 8, layer 3 gives 8 >> 3 = 1 and passes; layer 2 gives 2, whose low bit is
    // 0.
    return layer >= 0 && layer < 32 && ((static_cast<unsigned>(layerMask) >> layer) & 1u);
}

std::vector<Collider*> PhysicsWorld3D::Overlap(const ConvexShape3D& shape, int layerMask,
                                               QueryTriggerInteraction triggers) const
{
    Bounds area = shape.GetBounds();
    std::vector<Collider*> found;
    for (Collider* collider : m_colliders)
    {
        if (!Accepts(*collider, layerMask, triggers))
            continue;
        ConvexShape3D other = collider->WorldShape();
        // The bounds test spares distant pairs the costlier GJK run.
        if (area.Intersects(other.GetBounds()) && Gjk3D::Distance(shape, other).overlapped)
            found.push_back(collider);
    }
    return found;
}

std::vector<RaycastHit> PhysicsWorld3D::Cast(const ConvexShape3D& shape, const Vector3& direction,
                                             float maxDistance, int layerMask,
                                             QueryTriggerInteraction triggers) const
{
    std::vector<RaycastHit> hits;
    Vector3 unit = direction.Normalized();
    // The negated comparison also rejects a NaN distance.
    if (unit.SqrMagnitude() == 0.0f || !(maxDistance >= 0.0f))
        return hits;
    for (Collider* collider : m_colliders)
    {
        if (!Accepts(*collider, layerMask, triggers))
            continue;
        if (std::optional<ShapeCast3D> cast = Gjk3D::Cast(shape, unit, maxDistance, collider->WorldShape()))
            hits.push_back({collider, cast->point, cast->normal, cast->distance});
    }
    // Stability keeps hits at equal distance in list order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace Engine
