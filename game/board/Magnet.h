#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/rendering/SpriteRenderer.h"

#include <vector>

class GridTile;

/// A magnet tile: captures bodies on the ray along its x axis and pulls them towards itself, showing
/// sparks while it holds one.
class Magnet : public Engine::Behaviour
{
public:
    /// Length of the capture ray.
    static constexpr float RANGE = 10.0f;
    /// Alpha per second of the sparks' fades.
    static constexpr float SPARK_FADE_SPEED = 3.0f;

    static void Describe(Engine::TypeBuilder<Magnet>& type);

    // Sparks (each physics step)
    void UpdateSparks(bool showSparks);
    /// Moves sprite's alpha towards target by at most speed per second of the physics step.
    static void ChangeAlpha(Engine::SpriteRenderer& sprite, float target, float speed);
    void SwitchSparkIndex();

    /// True when another magnet's effector on body has priority.
    bool BlockedByPriority(const Engine::Rigidbody2D& body) const;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    /// Whether a body hit for the first time at point lies close enough to the ray to be captured.
    static bool Captures(const Engine::Collider2D& collider, const Engine::Rigidbody2D& body,
                         const Engine::Vector2& point, const Engine::Vector2& direction);
    void Release(Engine::Rigidbody2D& body);

    Engine::LayerMask m_hitMask;
    float m_power = 0.0f;
    Engine::Ref<Engine::SceneObject> m_sparks;
    Engine::Ref<GridTile> m_tile;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> m_sparkSprites;
    int m_currentSparkIndex = 0;
    bool m_allowFadeout = true;
    std::vector<Engine::Ref<Engine::Rigidbody2D>> m_lastObjects;
};
