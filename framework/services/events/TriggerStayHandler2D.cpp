/*
 * Relays 2D trigger-stay callbacks to the base handler's Forward, passing the other collider with
 * its scene object, or null without one.
 */
#include "framework/services/events/TriggerStayHandler2D.h"

namespace Zemu::Events
{

void TriggerStayHandler2D::Describe(Engine::TypeBuilder<TriggerStayHandler2D>& type)
{
    type.Base<CollisionEventHandler<TriggerStayHandler2D, Engine::Collider2D, Engine::Collider2D*>>();
}

void TriggerStayHandler2D::OnTriggerStay2D(Engine::Collider2D* other)
{
    Forward(other ? other->GetSceneObject() : nullptr, other);
}

} // namespace Zemu::Events
