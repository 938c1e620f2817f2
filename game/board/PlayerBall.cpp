/*
 * Colours the ball's sprite once, on waking, from the customization manager's current ball colour;
 * nothing here listens for changes, so a later choice does not recolour it.
 */
#include "game/board/PlayerBall.h"

#include "engine/reflection/FieldCodec.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_BallColor.h"

void PlayerBall::Describe(Engine::TypeBuilder<PlayerBall>& type)
{
    type.Base<Engine::Behaviour>()
        .Field("_randomizeColor", &PlayerBall::m_randomizeColor)
        .Field("_spriteRenderer", &PlayerBall::m_spriteRenderer);
}

void PlayerBall::Awake()
{
    CustomizationManager* customization = CustomizationManager::Instance.Get();
    SO_BallColor* ballColor = customization ? customization->CurrentBallColor() : nullptr;
    // Without a colour or a renderer the sprite stays as it is.
    if (ballColor && m_spriteRenderer)
        m_spriteRenderer->SetColor(ballColor->Color());
}
