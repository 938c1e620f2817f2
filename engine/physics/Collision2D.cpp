/*
 * Looks up the other side through its collider rather than its rigidbody, so static colliders
 * without a body still yield their object and transform.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Assert.h"
#include "engine/physics/Collider2D.h"

namespace Engine
{

SceneObject* Collision2D::GetSceneObject() const
{
    Collider2D* other = collider.Get();
    return other ? other->GetSceneObject() : nullptr;
}

Transform* Collision2D::GetTransform() const
{
    Collider2D* other = collider.Get();
    return other ? other->GetTransform() : nullptr;
}

// The reference points into contacts and is valid only until that vector changes.
const ContactPoint2D& Collision2D::GetContact(int index) const
{
    ENGINE_ASSERT(index >= 0 && index < ContactCount(), "Collision2D::GetContact: index out of range");
    return contacts.at(static_cast<std::size_t>(index));
}

} // namespace Engine
