#pragma once

#include "framework/ui/animator/AnimatorVariable.h"

namespace Zemu::Animation
{

/// A handle to the weight of a layer of an animation controller, named by the layer's name.
class AnimatorLayerWeight final : public AnimatorVariable<float>
{
public:
    AnimatorLayerWeight() = default;
    explicit AnimatorLayerWeight(std::string layerName) : AnimatorVariable(std::move(layerName)) {}
    AnimatorLayerWeight(Engine::Animator* controller, std::string layerName);

    static void Describe(Engine::TypeBuilder<AnimatorLayerWeight>& type);

    /// The layer's index: a stored non-zero index, else looked up by name when a controller is set (and
    /// stored), else the stored value.
    int ID() override;
    /// 0 without a controller.
    float GetValue() override;
    void SetValue(float value) override;
};

} // namespace Zemu::Animation
