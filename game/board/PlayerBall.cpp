#include "game/board/PlayerBall.h"

#include "engine/reflection/FieldCodec.h"

void PlayerBall::Describe(Engine::TypeBuilder<PlayerBall>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_randomizeColor", &PlayerBall::m_randomizeColor)
        .Field("_spriteRenderer", &PlayerBall::m_spriteRenderer);
}
