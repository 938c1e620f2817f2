/*
 * Tests one transition condition against an animator's parameters. The parameter is found by the
 * hash of its name, and its kind decides which value field is read and which modes can hold.
 */
#include "engine/animation/AnimatorCondition.h"

#include "engine/animation/Animator.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void AnimatorCondition::Describe(TypeBuilder<AnimatorCondition>& type)
{
    type.Field("parameter", &AnimatorCondition::parameter, {}, FieldAccess::Public)
        .Field("mode", &AnimatorCondition::mode, {}, FieldAccess::Public)
        .Field("threshold", &AnimatorCondition::threshold, {}, FieldAccess::Public);
}

bool AnimatorCondition::Holds(const Animator& animator) const
{
    const AnimatorParameter* found = animator.FindParameter(Animator::StringToHash(parameter));
    if (!found)
        return false;
    using Mode = AnimatorConditionMode;
    switch (found->type)
    {
    // IfNot is false for a trigger even while the trigger is unset.
    case AnimatorParameterType::Trigger:
        return mode == Mode::If && found->boolValue;
    case AnimatorParameterType::Bool:
        return (mode == Mode::If && found->boolValue) || (mode == Mode::IfNot && !found->boolValue);
    case AnimatorParameterType::Float:
        return (mode == Mode::Greater && found->floatValue > threshold) ||
               (mode == Mode::Less && found->floatValue < threshold);
    case AnimatorParameterType::Int:
        break;
    }
    // Integers leave the switch and are compared as floats. With threshold 2.5 a value of 3 passes
    // Greater, and Equals holds for no integer.
    int value = found->intValue;
    switch (mode)
    {
    case Mode::Greater:
        return static_cast<float>(value) > threshold;
    case Mode::Less:
        return static_cast<float>(value) < threshold;
    case Mode::Equals:
        return static_cast<float>(value) == threshold;
    case Mode::NotEqual:
        return static_cast<float>(value) != threshold;
    default:
        return false;
    }
}

} // namespace Engine
