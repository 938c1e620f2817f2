/*
 * Connects a 2D collider's settings and queries to the physics world it joins on enable. The world
 * pointer doubles as the registration flag: while it is null, setters only store their value and
 * queries return an empty answer. Changes to a registered collider are passed on through
 * ShapeChanged.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

Collider2D::~Collider2D()
{
    // Covers a collider destroyed while still registered, so that the world keeps no pointer to
    // it.
    if (m_world)
        m_world->RemoveCollider(*this);
}

void Collider2D::Describe(TypeBuilder<Collider2D>& type)
{
    type.Base<Behaviour>()
        .Field("isTrigger", &Collider2D::m_isTrigger)
        .Field("offset", &Collider2D::m_offset)
        .Field("friction", &Collider2D::m_friction)
        .Field("bounciness", &Collider2D::m_bounciness);
}

void Collider2D::SetIsTrigger(bool trigger)
{
    // An unchanged flag returns early and spares the world a rebuild.
    if (m_isTrigger == trigger)
        return;
    m_isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(const Vector2& offset)
{
    m_offset = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction)
{
    m_friction = friction;
    // Friction and bounciness go the same way as geometry, so changing either also counts as a
    // shape change.
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness)
{
    m_bounciness = bounciness;
    ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    return m_world ? m_world->AttachedRigidbody(*this) : nullptr;
}

bool Collider2D::IsSimulated() const
{
    return ShapeCount() > 0;
}

int Collider2D::ShapeCount() const
{
    return m_world ? m_world->ShapeCount(*this) : 0;
}

Bounds Collider2D::GetBounds() const
{
    // Being registered isn't enough: a collider may have no shapes yet, and then the box falls
    // back to the object's position.
    if (m_world && IsSimulated())
        return m_world->ColliderBounds(*this);
    return Bounds(GetTransform() ? GetTransform()->Position() : Vector3::Zero(), Vector3::Zero());
}

bool Collider2D::OverlapPoint(const Vector2& point) const
{
    return m_world && m_world->ColliderOverlapsPoint(*this, point);
}

ColliderDistance2D Collider2D::Distance(const Collider2D& other) const
{
    return m_world ? m_world->Distance(*this, other) : ColliderDistance2D();
}

void Collider2D::OnEnable()
{
    m_world = &PhysicsWorld2D::Current();
    m_world->AddCollider(*this);
}

void Collider2D::OnDisable()
{
    if (m_world)
        m_world->RemoveCollider(*this);
    // From here on setters no longer reach the world, and the destructor has nothing left to
    // remove.
    m_world = nullptr;
}

void Collider2D::ShapeChanged()
{
    if (m_world)
        m_world->ColliderChanged(*this);
}

} // namespace Engine
