#pragma once

#include "framework/ui/animation/GradientEffectPropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"
#include "framework/ui/effects/GradientEffect.h"

namespace Zemu::UI::Animation
{

/// A step driving a property of a gradient effect, reached by its name: the colours and the angle ease, the
/// interpolation and the ratio flag jump at the end.
class UIAnimation_GradientEffect : public UIAnimation_Base<GradientEffect, GradientEffectPropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_GradientEffect>& type);

    std::string GetLinkedMemberName() const override;

protected:
    std::span<const UIMember<GradientEffect>> Members() const override;
};

} // namespace Zemu::UI::Animation
