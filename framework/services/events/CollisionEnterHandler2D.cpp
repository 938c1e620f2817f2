/*
 * Passes each beginning 2D contact to the base's Forward, which lets it through when no layer mask
 * is set or the layer matches.
 */
#include "framework/services/events/CollisionEnterHandler2D.h"

namespace Zemu::Events
{

void CollisionEnterHandler2D::Describe(Engine::TypeBuilder<CollisionEnterHandler2D>& type)
{
    type.Base<CollisionEventHandler<CollisionEnterHandler2D, Engine::Collider2D, Engine::Collision2D>>();
}

void CollisionEnterHandler2D::OnCollisionEnter2D(const Engine::Collision2D& collision)
{
    Forward(collision.GetSceneObject(), collision);
}

} // namespace Zemu::Events
