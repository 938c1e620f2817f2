#pragma once

#include "engine/base/EnumInfo.h"

#include <string>

namespace Engine
{

template <class T>
class TypeBuilder;
class Animator;

/// How a condition compares its parameter (stored as its number): If and IfNot for booleans and triggers (If
/// only for triggers), Greater and Less for floats and integers, Equals and NotEqual for integers.
enum class AnimatorConditionMode
{
    If = 0,
    IfNot = 1,
    Greater = 2,
    Less = 3,
    Equals = 4,
    NotEqual = 5,
};

/// One condition of a transition: a parameter by name compared with a threshold.
struct AnimatorCondition
{
    static void Describe(TypeBuilder<AnimatorCondition>& type);

    /// True when the animator's parameter holds; false for a missing parameter or a mode its kind lacks.
    bool Holds(const Animator& animator) const;

    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};

} // namespace Engine

ENGINE_ENUM(Engine::AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)
