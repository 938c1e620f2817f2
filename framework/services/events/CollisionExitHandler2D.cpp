/*
 * Passes each ending 2D contact, with the object it names, to the base's Forward, which applies
 * the layer mask and raises OnCollision.
 */
#include "framework/services/events/CollisionExitHandler2D.h"

namespace Zemu::Events
{

void CollisionExitHandler2D::Describe(Engine::TypeBuilder<CollisionExitHandler2D>& type)
{
    type.Base<CollisionEventHandler<CollisionExitHandler2D, Engine::Collider2D, Engine::Collision2D>>();
}

void CollisionExitHandler2D::OnCollisionExit2D(const Engine::Collision2D& collision)
{
    Forward(collision.GetSceneObject(), collision);
}

} // namespace Zemu::Events
