/*
 * Describes an upright capsule's fields and leaves its world shape to CapsuleCollider, so both
 * follow the same scaling and minimum height rules.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void CharacterController::Describe(TypeBuilder<CharacterController>& type)
{
    type.Base<Collider>()
        .Field("center", &CharacterController::m_center)
        .Field("radius", &CharacterController::m_radius)
        .Field("height", &CharacterController::m_height);
}

ConvexShape3D CharacterController::WorldShape() const
{
    // Direction 1 is the object's y axis, so the capsule tilts with the object.
    return CapsuleCollider::WorldCapsule(*GetTransform(), m_center, m_radius, m_height, 1);
}

} // namespace Engine
