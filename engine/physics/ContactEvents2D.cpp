/*
 * Delivers 2D contact events to the behaviours on one side of a pair. Raise picks the receivers
 * and takes the trigger or the collision path; the collision path first fills a record from that
 * side's view. Each callback goes through CallbackGuard, and references are resolved again before
 * each one, because an earlier callback may have destroyed or disabled something.
 */
#include "engine/physics/ContactEvents2D.h"

#include "engine/core/CallbackGuard.h"
#include "engine/physics/Collision2D.h"

namespace Engine::Detail
{

namespace
{

void RaiseTrigger(Behaviour& receiver, Phase phase, Collider2D* other)
{
    switch (phase)
    {
    case Phase::Enter:
        CallbackGuard::Run(receiver, "OnTriggerEnter2D", [&] { receiver.OnTriggerEnter2D(other); });
        break;
    case Phase::Stay:
        CallbackGuard::Run(receiver, "OnTriggerStay2D", [&] { receiver.OnTriggerStay2D(other); });
        break;
    case Phase::Exit:
        CallbackGuard::Run(receiver, "OnTriggerExit2D", [&] { receiver.OnTriggerExit2D(other); });
        break;
    }
}

void RaiseCollision(Behaviour& receiver, Phase phase, const Collision2D& collision)
{
    switch (phase)
    {
    case Phase::Enter:
        CallbackGuard::Run(receiver, "OnCollisionEnter2D", [&] { receiver.OnCollisionEnter2D(collision); });
        break;
    case Phase::Stay:
        CallbackGuard::Run(receiver, "OnCollisionStay2D", [&] { receiver.OnCollisionStay2D(collision); });
        break;
    case Phase::Exit:
        CallbackGuard::Run(receiver, "OnCollisionExit2D", [&] { receiver.OnCollisionExit2D(collision); });
        break;
    }
}

} // namespace

// Orders pairs by first id, then by second: (1, 5) comes before (1, 7), and both before (2, 0).
bool KeyLess(int idA, int idB, int otherA, int otherB)
{
    return idA != otherA ? idA < otherA : idB < otherB;
}

// A null or destroyed body counts as standing still, which suits static colliders.
Vector2 VelocityOf(const Ref<Rigidbody2D>& body)
{
    Rigidbody2D* live = body.Get();
    return live ? live->Velocity() : Vector2::Zero();
}

void Raise(const ContactEvent& event, std::span<const ContactPoint2D> points, bool sideA,
           Collision2D& collision)
{
    const Receivers& receivers = sideA ? event.receiversA : event.receiversB;
    if (receivers.Empty())
        return;
    const Ref<Collider2D>& other = sideA ? event.pair.b : event.pair.a;
    if (event.pair.trigger)
    {
        receivers.Each(
            [&](const Ref<Behaviour>& receiver)
            {
                // Looked up per receiver, since trigger callbacks get a raw pointer that must
                // still be alive.
                Collider2D* otherCollider = other.Get();
                if (!otherCollider)
                    return false;
                if (Behaviour* live = receiver.Get(); live && live->IsActiveAndEnabled())
                    RaiseTrigger(*live, event.phase, otherCollider);
                return true;
            });
        return;
    }
    // Saves filling the record and copying the points when nobody would read them.
    if (!receivers.AnyListening())
        return;
    collision.collider = other;
    collision.rigidbody = sideA ? event.pair.bodyB : event.pair.bodyA;
    collision.otherCollider = sideA ? event.pair.a : event.pair.b;
    collision.otherRigidbody = sideA ? event.pair.bodyA : event.pair.bodyB;
    // Other side minus own side: with A at (1, 0) and B at (3, 0), side A gets (2, 0) and side B
    // gets (-2, 0).
    collision.relativeVelocity =
        sideA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
    // Overwrites what an earlier call left in the caller's record and can reuse its storage.
    collision.contacts.assign(points.begin(), points.end());
    // The two sides see opposite normals. Flipping the copies leaves points unchanged for a call
    // for side B.
    if (sideA)
        for (ContactPoint2D& point : collision.contacts)
            point.normal = -point.normal;
    receivers.Each(
        [&](const Ref<Behaviour>& receiver)
        {
            if (Behaviour* live = receiver.Get(); live && live->IsActiveAndEnabled())
                RaiseCollision(*live, event.phase, collision);
            return true;
        });
}

} // namespace Engine::Detail
