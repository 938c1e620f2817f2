/*
 * Passes the entering collider to Forward; a null one counts as no object, which a set layer mask
 * rejects.
 */
#include "framework/services/events/TriggerEnterHandler.h"

namespace Zemu::Events
{

void TriggerEnterHandler::Describe(Engine::TypeBuilder<TriggerEnterHandler>& type)
{
    type.Base<CollisionEventHandler<TriggerEnterHandler, Engine::Collider, Engine::Collider*>>();
}

void TriggerEnterHandler::OnTriggerEnter(Engine::Collider* other)
{
    Forward(other ? other->GetSceneObject() : nullptr, other);
}

} // namespace Zemu::Events
