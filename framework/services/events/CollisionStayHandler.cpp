/*
 * Passes each lasting contact to the base's Forward, so OnCollision can be raised repeatedly while
 * the objects keep touching.
 */
#include "framework/services/events/CollisionStayHandler.h"

namespace Zemu::Events
{

void CollisionStayHandler::Describe(Engine::TypeBuilder<CollisionStayHandler>& type)
{
    type.Base<CollisionEventHandler<CollisionStayHandler, Engine::Collider, Engine::Collision>>();
}

void CollisionStayHandler::OnCollisionStay(const Engine::Collision& collision)
{
    Forward(collision.GetSceneObject(), collision);
}

} // namespace Zemu::Events
