#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"

class SoundHolder;

/// Plays a body's landing sound when a fast motion stops or turns back, louder for faster landings.
class RigidBodySoundMonitor : public Engine::Behaviour
{
public:
    /// Speeds from this on can land.
    static constexpr float HIGH_SPEED = 0.8f;
    /// Below this speed the motion counts as stopped.
    static constexpr float LOW_SPEED = 0.1f;
    /// Landings at this speed and faster play at full volume.
    static constexpr float MAX_VOLUME_SPEED = 5.0f;
    static constexpr float MIN_VOLUME = 0.5f;

    static void Describe(Engine::TypeBuilder<RigidBodySoundMonitor>& type);

    /// No landing sound while set; speeds are still followed.
    bool Muted = false;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    /// Plays the sound and answers true when axis of the previous and current speeds shows a landing.
    bool Landed(int axis, const Engine::Vector2& speed, const Engine::Vector2& sign);
    void Remember(const Engine::Vector2& velocity);

    Engine::Ref<SoundHolder> m_landingSound;
    Engine::Ref<Engine::Rigidbody2D> m_body;
    Engine::Vector2 m_lastSpeed;
    Engine::Vector2 m_lastSpeedSign = Engine::Vector2::One();
};
