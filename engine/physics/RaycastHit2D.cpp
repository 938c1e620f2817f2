/*
 * Finds the body and the transform through the hit collider, so a miss gives null for both.
 */
#include "engine/physics/RaycastHit2D.h"

#include "engine/physics/Collider2D.h"

namespace Engine
{

Rigidbody2D* RaycastHit2D::Rigidbody() const
{
    return collider ? collider->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit2D::GetTransform() const
{
    return collider ? collider->GetTransform() : nullptr;
}

} // namespace Engine
