/*
 * Detects landings by comparing a body's velocity with that of the previous physics step, kept as
 * a speed and a sign per axis. Start takes the first sample, and FixedUpdate stores the new one
 * last, because the test needs the old one.
 */
#include "game/board/RigidBodySoundMonitor.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "game/sound/SoundHolder.h"

#include <cmath>

namespace
{

Engine::Vector2 Speeds(const Engine::Vector2& velocity)
{
    return {std::fabs(velocity.x), std::fabs(velocity.y)};
}

Engine::Vector2 Signs(const Engine::Vector2& velocity)
{
    return {Engine::Mathf::Sign(velocity.x), Engine::Mathf::Sign(velocity.y)};
}

} // namespace

void RigidBodySoundMonitor::Describe(Engine::TypeBuilder<RigidBodySoundMonitor>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::Rigidbody2D>()
        .Field("_landingSound", &RigidBodySoundMonitor::m_landingSound)
        .Field("Muted", &RigidBodySoundMonitor::Muted, {}, Engine::FieldAccess::Public);
}

void RigidBodySoundMonitor::Start()
{
    m_body = GetComponent<Engine::Rigidbody2D>();
    if (m_body)
        Remember(m_body->Velocity());
}

void RigidBodySoundMonitor::FixedUpdate()
{
    Engine::Rigidbody2D* body = m_body.Get();
    if (!body)
        return;
    Engine::Vector2 velocity = body->Velocity();
    if (!Muted)
    {
        Engine::Vector2 speed = Speeds(velocity);
        Engine::Vector2 sign = Signs(velocity);
        // The vertical axis goes first and the horizontal is tried only when it fails, so one step
        // plays at most one sound.
        if (!Landed(1, speed, sign))
            Landed(0, speed, sign);
    }
    Remember(velocity);
}

bool RigidBodySoundMonitor::Landed(int axis, const Engine::Vector2& speed, const Engine::Vector2& sign)
{
    float previous = m_lastSpeed[axis];
    // From 3.0, a drop to 0.05 or a turn to -1.0 is a landing; slowing to 1.0 in the same
    // direction is not.
    if (previous < HIGH_SPEED || (speed[axis] >= LOW_SPEED && sign[axis] == m_lastSpeedSign[axis]))
        return false;
    // A previous speed of 4 plays at 0.8; a speed of 2 would give 0.4 and is raised to 0.5.
    if (SoundHolder* sound = m_landingSound.Get())
        sound->Play(Engine::Mathf::Clamp(previous / MAX_VOLUME_SPEED, MIN_VOLUME, 1.0f), 0.0f);
    return true;
}

void RigidBodySoundMonitor::Remember(const Engine::Vector2& velocity)
{
    m_lastSpeed = Speeds(velocity);
    m_lastSpeedSign = Signs(velocity);
}
