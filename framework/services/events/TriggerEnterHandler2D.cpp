/*
 * Passes the entering 2D collider to Forward along with its object, whose layer decides when a
 * mask is set.
 */
#include "framework/services/events/TriggerEnterHandler2D.h"

namespace Zemu::Events
{

void TriggerEnterHandler2D::Describe(Engine::TypeBuilder<TriggerEnterHandler2D>& type)
{
    type.Base<CollisionEventHandler<TriggerEnterHandler2D, Engine::Collider2D, Engine::Collider2D*>>();
}

void TriggerEnterHandler2D::OnTriggerEnter2D(Engine::Collider2D* other)
{
    Forward(other ? other->GetSceneObject() : nullptr, other);
}

} // namespace Zemu::Events
