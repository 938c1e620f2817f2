#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <cstddef>
#include <span>
#include <vector>

class b2Contact;

namespace Engine::Detail
{

struct ColliderState2D;

enum class Phase
{
    Enter,
    Stay,
    Exit,
};

/// Two colliders that touched after a step, keyed by their instance ids (a's is the lower).
struct TouchingPair
{
    int idA = 0;
    int idB = 0;
    bool trigger = false;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Ref<Rigidbody2D> bodyA;
    Ref<Rigidbody2D> bodyB;
};

/// True when key (idA, idB) orders before key (otherA, otherB).
bool KeyLess(int idA, int idB, int otherA, int otherB);

/// One touching solver contact, its colliders ordered by id.
struct Touch
{
    int idA;
    int idB;
    ColliderState2D* a;
    ColliderState2D* b;
    b2Contact* contact;
    bool flipped;
    /// Its place in the solver's contact list, which keeps the order of a pair's contacts.
    std::size_t order;
};

/// The velocities of a pair's bodies when it began to touch, before the solver ran.
struct BeganContact
{
    int idA;
    int idB;
    Vector2 velocityA;
    Vector2 velocityB;
};

/// The behaviours one side of a contact raises its callbacks on: those on the collider's object, then those
/// on its body's object; both lists live in the step's receiver cache.
struct Receivers
{
    const std::vector<Ref<Behaviour>>* own = nullptr;
    const std::vector<Ref<Behaviour>>* body = nullptr;

    bool Empty() const { return (!own || own->empty()) && (!body || body->empty()); }
    /// Calls raise on each live, active and enabled receiver; stops when raise returns false.
    template <class Raise>
    void Each(const Raise& raise) const
    {
        for (const std::vector<Ref<Behaviour>>* list : {own, body})
            if (list)
                for (const Ref<Behaviour>& receiver : *list)
                    if (!raise(receiver))
                        return;
    }
    /// True when a receiver is live, active and enabled now.
    bool AnyListening() const
    {
        bool any = false;
        Each(
            [&](const Ref<Behaviour>& receiver)
            {
                Behaviour* live = receiver.Get();
                any = live && live->IsActiveAndEnabled();
                return !any;
            });
        return any;
    }
};

/// A callback to raise after the step, with what it needs copied out of the solver.
struct ContactEvent
{
    Phase phase = Phase::Enter;
    TouchingPair pair;
    /// Where the event's contact points start in the step's point list, and how many there are; their
    /// normals point from a towards b.
    std::size_t firstPoint = 0;
    std::size_t pointCount = 0;
    Vector2 velocityA;
    Vector2 velocityB;
    Receivers receiversA;
    Receivers receiversB;
};

Vector2 VelocityOf(const Ref<Rigidbody2D>& body);
/// Raises event, whose contact points are points, on one side's behaviours: side a when sideA, else side b.
/// collision is the room the raised collision is built in, kept from one event to the next.
void Raise(const ContactEvent& event, std::span<const ContactPoint2D> points, bool sideA,
           Collision2D& collision);

} // namespace Engine::Detail
