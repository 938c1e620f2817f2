#pragma once

#include "framework/ui/animator/AnimatorVariable.h"

namespace Zemu::Animation
{

/// A handle to an integer parameter of an animation controller.
class AnimatorInt final : public AnimatorVariable<int>
{
public:
    AnimatorInt() = default;
    explicit AnimatorInt(std::string name) : AnimatorVariable(std::move(name)) {}
    AnimatorInt(Engine::Animator* controller, std::string name);

    static void Describe(Engine::TypeBuilder<AnimatorInt>& type);

    /// 0 without a controller.
    int GetValue() override;
    void SetValue(int value) override;
};

} // namespace Zemu::Animation
