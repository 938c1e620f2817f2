/*
 * Passes each lasting 2D contact to the base's Forward, which tests the mask anew each time, so
 * mask changes apply mid-contact.
 */
#include "framework/services/events/CollisionStayHandler2D.h"

namespace Zemu::Events
{

void CollisionStayHandler2D::Describe(Engine::TypeBuilder<CollisionStayHandler2D>& type)
{
    type.Base<CollisionEventHandler<CollisionStayHandler2D, Engine::Collider2D, Engine::Collision2D>>();
}

void CollisionStayHandler2D::OnCollisionStay2D(const Engine::Collision2D& collision)
{
    Forward(collision.GetSceneObject(), collision);
}

} // namespace Zemu::Events
