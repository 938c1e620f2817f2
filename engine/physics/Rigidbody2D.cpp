/*
 * Puts a component in front of a Box2D body. Enabling registers it with the current world and
 * disabling takes it out again. The body handle can be null, so methods test it first: with a body
 * they work on the solver's state, without one they fall back to the stored fields or the
 * transform, or do nothing. Body type and pose changes go through the world, the other settings
 * straight to the body. Rotation and angular velocity are degrees here and radians in the solver.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/reflection/FieldCodec.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace Engine
{
namespace
{

b2Body* Native(Detail::NativeBody2D* body)
{
    return reinterpret_cast<b2Body*>(body);
}

b2Vec2 ToB2(const Vector2& v)
{
    return {v.x, v.y};
}

Vector2 FromB2(const b2Vec2& v)
{
    return {v.x, v.y};
}

// Also false without a body, so this one test guards the calls that follow it.
bool IsDynamic(Detail::NativeBody2D* body)
{
    return body && Native(body)->GetType() == b2_dynamicBody;
}

} // namespace

Rigidbody2D::~Rigidbody2D()
{
    // OnDisable clears m_world, so this applies only to a body destroyed while still registered.
    if (m_world)
        m_world->RemoveBody(*this);
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type)
{
    type.Base<Behaviour>()
        .DisallowMultiple()
        .Field("bodyType", &Rigidbody2D::m_bodyType)
        .Field("mass", &Rigidbody2D::m_mass)
        .Field("gravityScale", &Rigidbody2D::m_gravityScale)
        .Field("linearDrag", &Rigidbody2D::m_linearDrag)
        .Field("angularDrag", &Rigidbody2D::m_angularDrag)
        .Field("freezeRotation", &Rigidbody2D::m_freezeRotation);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type)
{
    if (m_bodyType == type)
        return;
    m_bodyType = type;
    // Needs m_world to be set whenever m_body is, as it is not tested separately.
    if (m_body)
        m_world->BodyTypeChanged(*this);
}

void Rigidbody2D::SetIsKinematic(bool kinematic)
{
    SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

Vector2 Rigidbody2D::Position() const
{
    if (m_body)
        return FromB2(Native(m_body)->GetPosition());
    return GetTransform() ? Vector2(GetTransform()->Position()) : Vector2::Zero();
}

void Rigidbody2D::SetPosition(const Vector2& position)
{
    // The present angle goes along so that only the position changes. Without a body the transform
    // is written directly and keeps its z.
    if (m_body)
        m_world->MoveBody(*this, position, Native(m_body)->GetAngle());
    else if (Transform* transform = GetTransform())
        transform->SetPosition({position.x, position.y, transform->Position().z});
}

float Rigidbody2D::Rotation() const
{
    if (m_body)
        return Native(m_body)->GetAngle() * Mathf::Rad2Deg;
    return GetTransform() ? GetTransform()->EulerAngles().z : 0.0f;
}

void Rigidbody2D::SetRotation(float degrees)
{
    // Without a body the transform gets a pure z turn, which replaces any tilt about x or y.
    if (m_body)
        m_world->MoveBody(*this, Position(), degrees * Mathf::Deg2Rad);
    else if (Transform* transform = GetTransform())
        transform->SetRotation(Quaternion::Euler(0.0f, 0.0f, degrees));
}

Vector2 Rigidbody2D::Velocity() const
{
    return m_body ? FromB2(Native(m_body)->GetLinearVelocity()) : m_velocity;
}

void Rigidbody2D::SetVelocity(const Vector2& velocity)
{
    // The field holds the last value set here, while Velocity() prefers the solver's as long as
    // there is a body.
    m_velocity = velocity;
    if (m_body)
        Native(m_body)->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const
{
    return m_body ? Native(m_body)->GetAngularVelocity() * Mathf::Rad2Deg : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond)
{
    m_angularVelocity = degreesPerSecond;
    if (m_body)
        Native(m_body)->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::SetGravityScale(float scale)
{
    m_gravityScale = scale;
    if (m_body)
        Native(m_body)->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass)
{
    // The floor keeps the mass positive: 0 or a negative value is stored as 0.0001.
    m_mass = std::max(mass, 0.0001f);
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag)
{
    m_linearDrag = drag;
    if (m_body)
        Native(m_body)->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag)
{
    m_angularDrag = drag;
    if (m_body)
        Native(m_body)->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze)
{
    m_freezeRotation = freeze;
    if (!m_body)
        return;
    Native(m_body)->SetFixedRotation(freeze);
    // Box2D recomputes the mass from the fixtures when fixed rotation changes, so the set mass
    // must be put back afterwards.
    ApplyMass();
}

Vector2 Rigidbody2D::WorldCenterOfMass() const
{
    return m_body ? FromB2(Native(m_body)->GetWorldCenter()) : Position();
}

void Rigidbody2D::AddForce(const Vector2& force, ForceMode2D mode)
{
    if (!IsDynamic(m_body))
        return;
    // The final true wakes the body; Box2D ignores forces and impulses on a sleeping one
    // otherwise.
    if (mode == ForceMode2D::Impulse)
        Native(m_body)->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        Native(m_body)->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(const Vector2& force, const Vector2& position, ForceMode2D mode)
{
    if (!IsDynamic(m_body))
        return;
    if (mode == ForceMode2D::Impulse)
        Native(m_body)->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else
        Native(m_body)->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode)
{
    if (!IsDynamic(m_body))
        return;
    if (mode == ForceMode2D::Impulse)
        Native(m_body)->ApplyAngularImpulse(torque, true);
    else
        Native(m_body)->ApplyTorque(torque, true);
}

void Rigidbody2D::WakeUp()
{
    if (m_body)
        Native(m_body)->SetAwake(true);
}

void Rigidbody2D::Sleep()
{
    if (m_body)
        Native(m_body)->SetAwake(false);
}

bool Rigidbody2D::IsAwake() const
{
    // False without a body, so IsSleeping() is true for one that is not simulated.
    return m_body && Native(m_body)->IsAwake();
}

std::vector<Collider2D*> Rigidbody2D::GetAttachedColliders() const
{
    return m_world ? m_world->AttachedColliders(*this) : std::vector<Collider2D*>();
}

void Rigidbody2D::OnEnable()
{
    // The world is remembered so that removal reaches the one that was joined, whatever Current()
    // returns by then.
    m_world = &PhysicsWorld2D::Current();
    m_world->AddBody(*this);
}

void Rigidbody2D::OnDisable()
{
    if (m_world)
        m_world->RemoveBody(*this);
    m_world = nullptr;
}

void Rigidbody2D::ApplyMass()
{
    if (!IsDynamic(m_body))
        return;
    b2Body* body = Native(m_body);
    // Starts again from what the fixtures give, so a mass set earlier does not distort the spread.
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    float centerSquared = b2Dot(data.center, data.center);
    float spread = data.mass > 0.0f ? (data.I - data.mass * centerSquared) / data.mass : 0.0f;
    data.mass = m_mass;
    data.I = m_mass * (spread + centerSquared);
    body->SetMassData(&data);
}

} // namespace Engine
