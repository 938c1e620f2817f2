/*
 * Turns the overlaps among a list of colliders into callbacks. Step tests the pairs, compares the
 * result with m_touching, the pairs kept from the step before, and builds one event per pair that
 * began, goes on or ended. Each event is then raised twice, once for each side, with the collision
 * seen from that side. Pairs are matched by instance id, so one whose collider has since been
 * removed can still be recognised and ended.
 */
#include "engine/physics/ContactTracker3D.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Gjk3D.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// The one contact the receiver sees: between the two shapes' points nearest to each other's centres,
/// with the normal from the other's centre towards the receiver's.
ContactPoint ContactFor(const Collider& receiver, const Collider& other)
{
    ConvexShape3D own = receiver.WorldShape(), theirs = other.WorldShape();
    Vector3 ownCenter = own.GetBounds().center, otherCenter = theirs.GetBounds().center;
    // The contact point is halfway between the two surface points. For spheres of radius 1 at x =
    // 0 and x = 1.5 these are x = 1 and x = 0.5, giving 0.75.
    Vector3 point = (own.ClosestPoint(otherCenter) + theirs.ClosestPoint(ownCenter)) * 0.5f;
    Vector3 normal = (ownCenter - otherCenter).Normalized();
    // Coincident centres give no direction, so up keeps the normal at unit length.
    if (normal.SqrMagnitude() == 0.0f)
        normal = Vector3::Up();
    return {point, normal, 0.0f};
}

} // namespace

void ContactTracker3D::Step(const std::vector<Collider*>& colliders)
{
    std::vector<Pair> touching;
    // Starting j after i tests each pair once, with a being the earlier in the list. The id
    // comparisons match a with a and b with b, so two colliders must keep their relative order
    // from one step to the next.
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j)
        {
            Collider& a = *colliders[i];
            Collider& b = *colliders[j];
            // The cheap tests come first, so shapes are built only for live colliders on different
            // objects.
            if (a.IsAlive() && b.IsAlive() && a.GetSceneObject() != b.GetSceneObject() && Overlap(a, b))
                touching.push_back({&a, &b, a.InstanceId(), b.InstanceId(), a.IsTrigger() || b.IsTrigger()});
        }
    // Receivers are collected here, before the first callback, so a behaviour added by a callback
    // hears nothing of this step's events.
    std::vector<Event> events;
    for (const Pair& pair : touching)
        events.push_back(
            {pair, WasTouching(pair) ? Phase::Stay : Phase::Enter, ReceiversOf(pair.a), ReceiversOf(pair.b)});
    for (const Pair& pair : m_touching)
    {
        bool still =
            std::any_of(touching.begin(), touching.end(),
                        [&pair](const Pair& now) { return now.idA == pair.idA && now.idB == pair.idB; });
        // An exit uses the stored pair, and so the trigger flag the pair had when it last touched.
        if (!still)
            events.push_back({pair, Phase::Exit, ReceiversOf(pair.a), ReceiversOf(pair.b)});
    }
    // The old list must last until here, since both WasTouching and the exit search read it.
    m_touching = std::move(touching);
    for (const Event& event : events)
        Raise(event);
}

bool ContactTracker3D::Overlap(const Collider& a, const Collider& b)
{
    ConvexShape3D shapeA = a.WorldShape(), shapeB = b.WorldShape();
    // The bounds test spares distant pairs the costlier distance search.
    return shapeA.GetBounds().Intersects(shapeB.GetBounds()) && Gjk3D::Distance(shapeA, shapeB).overlapped;
}

bool ContactTracker3D::WasTouching(const Pair& pair) const
{
    return std::any_of(m_touching.begin(), m_touching.end(),
                       [&pair](const Pair& before)
                       { return before.idA == pair.idA && before.idB == pair.idB; });
}

std::vector<Ref<Behaviour>> ContactTracker3D::ReceiversOf(const Ref<Collider>& collider)
{
    std::vector<Ref<Behaviour>> receivers;
    // A collider that is gone yields no receivers, so its exit is raised on the other side alone.
    if (Collider* live = collider.Get())
        for (Behaviour* behaviour : live->GetComponents<Behaviour>())
            receivers.emplace_back(behaviour);
    return receivers;
}

void ContactTracker3D::Raise(const Event& event)
{
    RaiseSide(event, true);
    RaiseSide(event, false);
}

void ContactTracker3D::RaiseSide(const Event& event, bool sideA)
{
    const Ref<Collider>& own = sideA ? event.pair.a : event.pair.b;
    const Ref<Collider>& other = sideA ? event.pair.b : event.pair.a;
    Collision collision{other, own, {}};
    // Trigger and exit events carry no contacts. Both refs are tested because an earlier callback
    // may have removed a collider since the pair was found.
    if (!event.pair.trigger && event.phase != Phase::Exit && own && other)
        collision.contacts.push_back(ContactFor(*own, *other));
    for (const Ref<Behaviour>& receiver : sideA ? event.receiversA : event.receiversB)
    {
        // Tested again for each receiver, as a callback just raised may have destroyed or disabled
        // the next one.
        Behaviour* live = receiver.Get();
        if (!live || !live->IsActiveAndEnabled())
            continue;
        if (event.pair.trigger)
        {
            if (event.phase == Phase::Enter)
                live->OnTriggerEnter(other.Get());
            else if (event.phase == Phase::Stay)
                live->OnTriggerStay(other.Get());
            else
                live->OnTriggerExit(other.Get());
        }
        else if (event.phase == Phase::Enter)
            live->OnCollisionEnter(collision);
        else if (event.phase == Phase::Stay)
            live->OnCollisionStay(collision);
        else
            live->OnCollisionExit(collision);
    }
}

} // namespace Engine
