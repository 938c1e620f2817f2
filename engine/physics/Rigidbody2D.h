#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ForceMode2D.h"
#include "engine/physics/RigidbodyType2D.h"

#include <vector>

namespace Engine
{

class Collider2D;
class PhysicsWorld2D;
namespace Detail
{
/// The solver's body behind an opaque handle.
struct NativeBody2D;
} // namespace Detail

/// A 2D rigid body. While enabled on an active object it is simulated: the colliders at and below its
/// object (down to the next body) form its shape, the physics step moves it and writes its pose back to
/// the transform, and moving the transform by hand moves the body at the next step. Disabling it takes
/// it and its colliders out of the simulation; removing it makes its colliders static.
/// Angles are degrees, counter-clockwise.
class Rigidbody2D : public Behaviour
{
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    static void Describe(TypeBuilder<Rigidbody2D>& type);

    // Kind
    RigidbodyType2D BodyType() const { return m_bodyType; }
    /// May be switched at any time; a static body stops.
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    /// Kinematic when true, dynamic when false.
    void SetIsKinematic(bool kinematic);
    /// True while the body takes part in the simulation.
    bool IsSimulated() const { return m_body != nullptr; }

    // Pose
    /// The body's position; its transform's while not simulated.
    Vector2 Position() const;
    /// Moves body and transform at once.
    void SetPosition(const Vector2& position);
    float Rotation() const;
    void SetRotation(float degrees);

    // Motion
    /// Units per second.
    Vector2 Velocity() const;
    void SetVelocity(const Vector2& velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// 1 by default; 0 floats.
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    /// 1 by default, whatever the size of its colliders; at least 0.0001.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    /// Linear damping, 0 by default.
    float Drag() const { return m_linearDrag; }
    void SetDrag(float drag);
    /// Angular damping, 0.05 by default.
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);
    /// The world position of the centre of mass (the position while not simulated).
    Vector2 WorldCenterOfMass() const;

    // Forces (dynamic bodies only; they wake the body)
    /// Force: applied through the next physics step. Impulse: changes the momentum at once.
    void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
    /// As AddForce, at a world position (it also turns the body).
    void AddForceAtPosition(const Vector2& force, const Vector2& position,
                            ForceMode2D mode = ForceMode2D::Force);
    /// In the solver's units (newton metres, radians).
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    // Sleeping (the world never puts bodies to sleep on its own)
    void WakeUp();
    /// Stops simulating the body until something wakes it.
    void Sleep();
    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }

    // Colliders
    /// The colliders that make up its shape, in the order they joined.
    std::vector<Collider2D*> GetAttachedColliders() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld2D;

    /// Gives the body the set mass, keeping the centre and the spread its colliders give it.
    void ApplyMass();

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    float m_mass = 1.0f;
    float m_gravityScale = 1.0f;
    float m_linearDrag = 0.0f;
    float m_angularDrag = 0.05f;
    bool m_freezeRotation = false;
    // Motion kept while not simulated.
    Vector2 m_velocity;
    float m_angularVelocity = 0.0f;
    PhysicsWorld2D* m_world = nullptr;
    Detail::NativeBody2D* m_body = nullptr;
};

} // namespace Engine
