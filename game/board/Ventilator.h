#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"

/// A fan: spins its blade and pushes the first body on the ray along its x axis, unless a magnet holds it.
class Ventilator : public Engine::Behaviour
{
public:
    /// Degrees of blade turn per second and unit of power.
    static constexpr float ROTATION_SPEED_MULTIPLER = -35.0f;
    /// Length of the push ray.
    static constexpr float RANGE = 10.0f;

    static void Describe(Engine::TypeBuilder<Ventilator>& type);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Engine::Transform> m_fan;
    Engine::LayerMask m_hitMask;
    float m_power = 0.0f;
    Engine::Transform* m_trans = nullptr;
    Engine::Ref<Engine::Rigidbody2D> m_lastObject;
};
