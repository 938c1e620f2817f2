#pragma once

#include "framework/ui/animator/AnimatorProperty.h"

namespace Zemu::Animation
{

/// A handle to a trigger of an animation controller.
class AnimatorTrigger final : public AnimatorProperty
{
public:
    AnimatorTrigger() = default;
    explicit AnimatorTrigger(std::string name) : AnimatorProperty(std::move(name)) {}
    AnimatorTrigger(Engine::Animator* controller, std::string name)
        : AnimatorProperty(controller, std::move(name))
    {
    }

    static void Describe(Engine::TypeBuilder<AnimatorTrigger>& type);

    /// Sets the trigger; nothing without a controller.
    void Invoke();
    /// Resets the trigger; nothing without a controller.
    void Reset();
};

} // namespace Zemu::Animation
