/*
 * Stores a parameter name together with a value of one chosen type and writes it to whichever
 * controller is passed to ApplyTo. The hash of the name is kept after its first use and is itself
 * a stored field.
 */
#include "framework/ui/animator/AnimatorVariableReference.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/FieldCodec.h"

namespace Zemu::Animation
{

void AnimatorVariableReference::Describe(Engine::TypeBuilder<AnimatorVariableReference>& type)
{
    using Engine::FieldAccess;
    type.Field("name", &AnimatorVariableReference::name, {}, FieldAccess::Public)
        .Field("type", &AnimatorVariableReference::type, {}, FieldAccess::Public)
        .Field("boolValue", &AnimatorVariableReference::boolValue, {}, FieldAccess::Public)
        .Field("floatValue", &AnimatorVariableReference::floatValue, {}, FieldAccess::Public)
        .Field("intValue", &AnimatorVariableReference::intValue, {}, FieldAccess::Public)
        .Field("_id", &AnimatorVariableReference::m_id);
}

int AnimatorVariableReference::ID()
{
    // Only an ID of 0 leads to hashing, so the name has to be in place before the first read or
    // ApplyTo.
    if (m_id == 0)
        m_id = Engine::Animator::StringToHash(name);
    return m_id;
}

void AnimatorVariableReference::ApplyTo(Engine::Animator* controller)
{
    if (!controller)
        return;
    // The type alone decides which value field is read; the others are ignored. A trigger is set
    // even when boolValue is false.
    switch (type)
    {
    case AnimatorVariableType::Bool:
        controller->SetBool(ID(), boolValue);
        break;
    case AnimatorVariableType::Trigger:
        controller->SetTrigger(ID());
        break;
    case AnimatorVariableType::Float:
        controller->SetFloat(ID(), floatValue);
        break;
    case AnimatorVariableType::Integer:
        controller->SetInteger(ID(), intValue);
        break;
    }
}

} // namespace Zemu::Animation
