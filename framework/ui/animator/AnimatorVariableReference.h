#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/reflection/TypeInfo.h"

#include <string>

namespace Engine
{
class Animator;
}

namespace Zemu::Animation
{

/// One fixed value for a parameter by name, applied to any controller.
class AnimatorVariableReference
{
public:
    enum class AnimatorVariableType
    {
        Bool = 0,
        Trigger = 1,
        Float = 2,
        Integer = 3,
    };

    static void Describe(Engine::TypeBuilder<AnimatorVariableReference>& type);

    /// The name's hash, computed on the first read (and again while it is 0).
    int ID();
    /// Sets the parameter of the type to its value (a trigger is set); nothing for a missing controller.
    void ApplyTo(Engine::Animator* controller);

    std::string name;
    AnimatorVariableType type = AnimatorVariableType::Bool;
    bool boolValue = false;
    float floatValue = 0;
    int intValue = 0;

private:
    int m_id = 0;
};

} // namespace Zemu::Animation

ENGINE_ENUM(Zemu::Animation::AnimatorVariableReference::AnimatorVariableType, Bool, Trigger, Float, Integer)
