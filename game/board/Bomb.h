#pragma once

#include "engine/core/Behaviour.h"
#include "engine/input/IPointerDownHandler.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/rendering/SpriteRenderer.h"

#include <array>

/// A bomb: a press sets it off once, kicking every body on its four rays (left, right, up, down) up to
/// the first static obstacle or the next bomb.
class Bomb : public Engine::Behaviour, public Engine::IPointerDownHandler
{
public:
    /// Length of each ray.
    static constexpr float RANGE = 20.0f;

    static void Describe(Engine::TypeBuilder<Bomb>& type);

    /// Kicks the bodies on the four rays, then switches the bomb, its graphic and its colliders off.
    void Explode();

    void OnPointerDown(const Engine::PointerEventData& pointer) override;

protected:
    void Awake() override;

private:
    /// Kicks the bodies along one ray until something stops it.
    void Blast(const Engine::Vector2& direction);

    float m_force = 0.0f;
    Engine::LayerMask m_hitMask;
    Engine::Ref<Engine::SpriteRenderer> m_graphic;
    std::array<Engine::Vector2, 4> m_directions{};
};
