#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Affine2D.h"
#include "engine/physics/ColliderDistance2D.h"
#include "engine/physics/Shape2D.h"

#include <vector>

namespace Engine
{

class PhysicsWorld2D;
class Rigidbody2D;
namespace Detail
{
struct ColliderState2D;
} // namespace Detail

/// Base of the 2D colliders. An enabled collider on an active object is part of the nearest rigid body at
/// or above its object (several colliders make one compound body); with no body above it, it is static and
/// follows its transform each physics step. Moving, turning or scaling its object against that body, or
/// switching it off and on, rebuilds its shapes. It collides on its object's layer.
class Collider2D : public Behaviour
{
public:
    Collider2D() = default;
    ~Collider2D() override;

    static void Describe(TypeBuilder<Collider2D>& type);

    // Settings
    /// A trigger reports overlaps and pushes nothing.
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    /// Shift of the shape in the object's own space.
    const Vector2& Offset() const { return m_offset; }
    void SetOffset(const Vector2& offset);
    /// 0.4 by default.
    float Friction() const { return m_friction; }
    void SetFriction(float friction);
    /// 0 stops dead, 1 bounces back at full speed.
    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);

    // Where it belongs
    /// The body it is part of; null when static or not simulated.
    Rigidbody2D* AttachedRigidbody() const;
    /// True while it takes part in the simulation (it has shapes in the world).
    bool IsSimulated() const;
    /// The number of convex pieces it is made of right now (0 while not simulated).
    int ShapeCount() const;

    // Queries (at the poses of the last physics step or push)
    /// The world box around its shapes; a box of size 0 at its object while it has none.
    Bounds GetBounds() const;
    bool OverlapPoint(const Vector2& point) const;
    /// The gap to other; invalid when either is not simulated.
    ColliderDistance2D Distance(const Collider2D& other) const;

    // Geometry
    /// Appends its convex pieces, mapped by toBody from its object's own space into its body's space.
    virtual void BuildShapes(const Affine2D& toBody, std::vector<Shape2D>& shapes) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Rebuilds the shapes at the next physics step or query; call it after a shape setting changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld2D;

    bool m_isTrigger = false;
    Vector2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0.0f;
    PhysicsWorld2D* m_world = nullptr;
    Detail::ColliderState2D* m_state = nullptr;
};

} // namespace Engine
