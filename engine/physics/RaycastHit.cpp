/*
 * Finds the transform through the hit collider; a miss gives null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

namespace Engine
{

Transform* RaycastHit::GetTransform() const
{
    return collider ? collider->GetTransform() : nullptr;
}

} // namespace Engine
