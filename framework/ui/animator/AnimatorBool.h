#pragma once

#include "framework/ui/animator/AnimatorVariable.h"

namespace Zemu::Animation
{

/// A handle to a boolean parameter of an animation controller.
class AnimatorBool final : public AnimatorVariable<bool>
{
public:
    AnimatorBool() = default;
    explicit AnimatorBool(std::string name) : AnimatorVariable(std::move(name)) {}
    AnimatorBool(Engine::Animator* controller, std::string name);

    static void Describe(Engine::TypeBuilder<AnimatorBool>& type);

    /// false without a controller.
    bool GetValue() override;
    void SetValue(bool value) override;
    /// Writes the negation of the controller's value; Value keeps the value read until the next refresh.
    void Toggle();
};

} // namespace Zemu::Animation
