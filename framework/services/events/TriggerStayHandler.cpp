/*
 * Relays trigger-stay callbacks to the base handler's Forward, passing the other collider with its
 * scene object, or null without one.
 */
#include "framework/services/events/TriggerStayHandler.h"

namespace Zemu::Events
{

void TriggerStayHandler::Describe(Engine::TypeBuilder<TriggerStayHandler>& type)
{
    type.Base<CollisionEventHandler<TriggerStayHandler, Engine::Collider, Engine::Collider*>>();
}

void TriggerStayHandler::OnTriggerStay(Engine::Collider* other)
{
    Forward(other ? other->GetSceneObject() : nullptr, other);
}

} // namespace Zemu::Events
