/*
 * Relays 2D trigger-exit callbacks to the base handler's Forward, passing the other collider with
 * its scene object, or null without one.
 */
#include "framework/services/events/TriggerExitHandler2D.h"

namespace Zemu::Events
{

void TriggerExitHandler2D::Describe(Engine::TypeBuilder<TriggerExitHandler2D>& type)
{
    type.Base<CollisionEventHandler<TriggerExitHandler2D, Engine::Collider2D, Engine::Collider2D*>>();
}

void TriggerExitHandler2D::OnTriggerExit2D(Engine::Collider2D* other)
{
    Forward(other ? other->GetSceneObject() : nullptr, other);
}

} // namespace Zemu::Events
