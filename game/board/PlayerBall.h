#pragma once

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/rendering/SpriteRenderer.h"

/// The ball of the ball template.
class PlayerBall : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<PlayerBall>& type);

private:
    bool m_randomizeColor = false;
    Engine::Ref<Engine::SpriteRenderer> m_spriteRenderer;
};
