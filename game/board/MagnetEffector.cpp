/*
 * Switches a body's gravity off while enabled and back on when no other active effector is left on
 * it, with Priority marking the newest for a short time.
 */
#include "game/board/MagnetEffector.h"

#include "engine/core/SceneObject.h"

void MagnetEffector::Describe(Engine::TypeBuilder<MagnetEffector>& type)
{
    type.Base<Engine::Behaviour>();
}

void MagnetEffector::OnEnable()
{
    m_rb = GetComponent<Engine::Rigidbody2D>();
    if (Engine::Rigidbody2D* body = m_rb.Get())
        body->SetGravityScale(0.0f);
    // The loop clears this effector too, so its own flag must be set afterwards.
    for (MagnetEffector* effector : GetComponents<MagnetEffector>())
        effector->Priority = false;
    Priority = true;
    StartRoutine(ResetPriorityRoutine());
}

void MagnetEffector::OnDisable()
{
    Engine::Rigidbody2D* body = m_rb.Get();
    if (!body)
        return;
    for (MagnetEffector* effector : GetComponents<MagnetEffector>())
        if (effector != this && effector->IsActiveAndEnabled())
            return;
    // Gravity returns to a fixed 1, not to the scale the body had before.
    body->SetGravityScale(1.0f);
}

Engine::Routine MagnetEffector::ResetPriorityRoutine()
{
    co_await Engine::Wait::Seconds(0.25f);
    Priority = false;
}
