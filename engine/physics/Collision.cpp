/*
 * Resolves the other side's object and transform through its collider reference at the time of the
 * call, so a collider destroyed since the contact gives null.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Assert.h"
#include "engine/physics/Collider.h"

namespace Engine
{

SceneObject* Collision::GetSceneObject() const
{
    Collider* other = collider.Get();
    return other ? other->GetSceneObject() : nullptr;
}

Transform* Collision::GetTransform() const
{
    Collider* other = collider.Get();
    return other ? other->GetTransform() : nullptr;
}

const ContactPoint& Collision::GetContact(int index) const
{
    ENGINE_ASSERT(index >= 0 && index < ContactCount(), "Collision::GetContact: index out of range");
    // A negative index becomes a huge unsigned value, which at() rejects by throwing.
    return contacts.at(static_cast<std::size_t>(index));
}

} // namespace Engine
