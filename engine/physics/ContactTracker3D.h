#pragma once

#include "engine/base/Ref.h"

#include <vector>

namespace Engine
{

class Behaviour;
class Collider;

/// Finds which 3D colliders overlap after each physics step and raises enter, stay and exit callbacks on
/// the enabled behaviours of both colliders' objects: trigger callbacks when either is a trigger, contact
/// callbacks otherwise. Colliders on one object never meet. The events are gathered first and raised
/// after, so callbacks may change colliders freely; a collider that is removed gets its exits at the next
/// step.
class ContactTracker3D
{
public:
    /// Compares the overlaps among colliders with the last step's and raises the callbacks.
    void Step(const std::vector<Collider*>& colliders);

private:
    struct Pair
    {
        Ref<Collider> a;
        Ref<Collider> b;
        /// Instance ids, which stay known after the colliders are gone.
        int idA = 0;
        int idB = 0;
        bool trigger = false;
    };
    enum class Phase
    {
        Enter,
        Stay,
        Exit,
    };
    struct Event
    {
        Pair pair;
        Phase phase;
        std::vector<Ref<Behaviour>> receiversA;
        std::vector<Ref<Behaviour>> receiversB;
    };

    static bool Overlap(const Collider& a, const Collider& b);
    bool WasTouching(const Pair& pair) const;
    static std::vector<Ref<Behaviour>> ReceiversOf(const Ref<Collider>& collider);
    static void Raise(const Event& event);
    static void RaiseSide(const Event& event, bool sideA);

    std::vector<Pair> m_touching;
};

} // namespace Engine
