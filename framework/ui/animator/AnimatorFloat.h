#pragma once

#include "framework/ui/animator/AnimatorVariable.h"

namespace Zemu::Animation
{

/// A handle to a float parameter of an animation controller.
class AnimatorFloat final : public AnimatorVariable<float>
{
public:
    AnimatorFloat() = default;
    explicit AnimatorFloat(std::string name) : AnimatorVariable(std::move(name)) {}
    AnimatorFloat(Engine::Animator* controller, std::string name);

    static void Describe(Engine::TypeBuilder<AnimatorFloat>& type);

    /// 0 without a controller.
    float GetValue() override;
    void SetValue(float value) override;
    using AnimatorVariable<float>::SetValue;
    /// Moves the parameter toward value by a damped step of delta seconds reaching it in about damp seconds.
    void SetValue(float value, float damp, float delta);
};

} // namespace Zemu::Animation
