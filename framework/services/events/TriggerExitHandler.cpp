/*
 * Passes the leaving collider to Forward; without a layer mask even a null one is passed on to
 * listeners.
 */
#include "framework/services/events/TriggerExitHandler.h"

namespace Zemu::Events
{

void TriggerExitHandler::Describe(Engine::TypeBuilder<TriggerExitHandler>& type)
{
    type.Base<CollisionEventHandler<TriggerExitHandler, Engine::Collider, Engine::Collider*>>();
}

void TriggerExitHandler::OnTriggerExit(Engine::Collider* other)
{
    Forward(other ? other->GetSceneObject() : nullptr, other);
}

} // namespace Zemu::Events
