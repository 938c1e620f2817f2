/*
 * Maps the step's type to a property name and supplies the table in which the base class looks
 * that name up. The entry found gives the getter for the start value, the setter for each write
 * and the declared kind that picks the target field. A new property needs both a case and a table
 * entry with the same spelling, since names are compared exactly.
 */
#include "framework/ui/animation/UIAnimation_GradientEffect.h"

#include <vector>

namespace Zemu::UI::Animation
{

void UIAnimation_GradientEffect::Describe(Engine::TypeBuilder<UIAnimation_GradientEffect>& type)
{
    type.Base<UIAnimation_Base<GradientEffect, GradientEffectPropertyTypes>>();
}

std::string UIAnimation_GradientEffect::GetLinkedMemberName() const
{
    switch (type)
    {
    case GradientEffectPropertyTypes::Color1:
        return "Color1";
    case GradientEffectPropertyTypes::Color2:
        return "Color2";
    case GradientEffectPropertyTypes::Angle:
        return "Angle";
    case GradientEffectPropertyTypes::Interpolation:
        return "Interpolation";
    case GradientEffectPropertyTypes::IgnoreRatio:
        return "IgnoreRatio";
    }
    LogUnhandledType("GetLinkedMemberName");
    return {};
}

std::span<const UIMember<GradientEffect>> UIAnimation_GradientEffect::Members() const
{
    using Member = UIMember<GradientEffect>;
    // Built on the first call and kept until the program ends, so the returned span and the entry
    // pointers the base class takes from it stay valid.
    static const std::vector<Member> members = {
        Member::Of("Color1", &GradientEffect::Color1, &GradientEffect::SetColor1),
        Member::Of("Color2", &GradientEffect::Color2, &GradientEffect::SetColor2),
        Member::Of("Angle", &GradientEffect::Angle, &GradientEffect::SetAngle),
        Member::Of("Interpolation", &GradientEffect::Interpolation, &GradientEffect::SetInterpolation),
        Member::Of("IgnoreRatio", &GradientEffect::IgnoreRatio, &GradientEffect::SetIgnoreRatio),
    };
    return members;
}

} // namespace Zemu::UI::Animation
