#include "engine/physics/CharacterController.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>
#include <cmath>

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
    const Transform& transform = *GetTransform();
    Vector3 scale = transform.LossyScale();
    float radius = m_radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
    float half = std::max(m_height * std::fabs(scale.y) * 0.5f, radius) - radius;
    Vector3 center = transform.TransformPoint(m_center);
    Vector3 offset = transform.Up() * half;
    return ConvexShape3D::Capsule(center + offset, center - offset, radius);
}

} // namespace Engine
