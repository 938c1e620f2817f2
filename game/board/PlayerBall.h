#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/rendering/SpriteRenderer.h"

/// The ball of the ball template.
class PlayerBall : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<PlayerBall>& type);

protected:
    /// Takes the ball colour equipped, or previewed in the shop, at this moment.
    void Awake() override;

private:
    bool m_randomizeColor = false;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
};
