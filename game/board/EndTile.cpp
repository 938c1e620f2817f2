/*
 * Counts a tagged ball's entry as a win at once, then keeps a rising ball's body in m_ball so that
 * the physics step can stop it once it falls.
 */
#include "game/board/EndTile.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/rendering/Camera.h"
#include "game/effects/RippleImageEffect.h"
#include "game/sound/SoundHolder.h"

void EndTile::Describe(Engine::TypeBuilder<EndTile>& type)
{
    type.Base<Engine::Behaviour>();
}

void EndTile::OnTriggerEnter2D(Engine::Collider2D* other)
{
    if (!other || !other->CompareTag("Ball"))
        return;
    onBallEnter.Invoke();
    Engine::Rigidbody2D* body = other->AttachedRigidbody();
    // An entry at 0.5 or slower upwards stores null, which also drops a ball remembered earlier.
    m_ball = body && body->Velocity().y > 0.5f ? body : nullptr;
    if (auto* sound = GetComponent<SoundHolder>())
        sound->Play(0.0f);
    Engine::Camera* camera = Engine::Camera::Main();
    if (auto* ripple = camera ? camera->GetComponent<RippleImageEffect>() : nullptr)
        ripple->StartEffect(Engine::Vector2(GetTransform()->Position()));
}

void EndTile::FixedUpdate()
{
    Engine::Rigidbody2D* ball = m_ball.Get();
    // Waits out the slow top of the arc: at -0.3 the ball flies on, at -0.5 it is held.
    if (!ball || ball->Velocity().y > -0.5f)
        return;
    ball->SetVelocity(Engine::Vector2::Zero());
    ball->SetIsKinematic(true);
    m_ball = nullptr;
}
