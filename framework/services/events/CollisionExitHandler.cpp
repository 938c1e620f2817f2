/*
 * Passes each ending contact to the base's Forward, so the layer mask filters exits just as it
 * filters other contacts.
 */
#include "framework/services/events/CollisionExitHandler.h"

namespace Zemu::Events
{

void CollisionExitHandler::Describe(Engine::TypeBuilder<CollisionExitHandler>& type)
{
    type.Base<CollisionEventHandler<CollisionExitHandler, Engine::Collider, Engine::Collision>>();
}

void CollisionExitHandler::OnCollisionExit(const Engine::Collision& collision)
{
    Forward(collision.GetSceneObject(), collision);
}

} // namespace Zemu::Events
