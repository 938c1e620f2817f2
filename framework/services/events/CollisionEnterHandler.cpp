/*
 * Passes each beginning contact to the base's Forward, which checks the layer of the other object
 * before raising OnCollision.
 */
#include "framework/services/events/CollisionEnterHandler.h"

namespace Zemu::Events
{

void CollisionEnterHandler::Describe(Engine::TypeBuilder<CollisionEnterHandler>& type)
{
    type.Base<CollisionEventHandler<CollisionEnterHandler, Engine::Collider, Engine::Collision>>();
}

void CollisionEnterHandler::OnCollisionEnter(const Engine::Collision& collision)
{
    Forward(collision.GetSceneObject(), collision);
}

} // namespace Zemu::Events
