/*
 * Pins an object's world pose: OnEnable captures it and LateUpdate writes back the parts whose
 * flags are set. Enabling again captures a new pose.
 */
#include "framework/services/scene/FixedTransform.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"

namespace Zemu
{

void FixedTransform::Describe(Engine::TypeBuilder<FixedTransform>& type)
{
    type.Base<Engine::Behaviour>()
        .DisallowMultiple()
        .Field("_fixPosition", &FixedTransform::m_fixPosition)
        .Field("_fixRotation", &FixedTransform::m_fixRotation);
}

void FixedTransform::OnEnable()
{
    b_position = GetTransform()->Position();
    b_rotation = GetTransform()->Rotation();
}

void FixedTransform::LateUpdate()
{
    Engine::Transform* transform = GetTransform();
    if (!transform->HasChanged())
        return;
    if (m_fixPosition)
        transform->SetPosition(b_position);
    if (m_fixRotation)
        transform->SetRotation(b_rotation);
    // Lowered after the writes, so a change flag raised by them cannot trigger another restore
    // next frame.
    transform->SetHasChanged(false);
}

} // namespace Zemu
