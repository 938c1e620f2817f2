#pragma once

#include "framework/ui/animation/RectTransformPropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"

#include "framework/core/extensions/Axis.h"

#include "engine/ui/RectTransform.h"

namespace Zemu::UI::Animation
{

/// A step driving one axis of a vector member of a UI rectangle transform (anchors, anchored position,
/// pivot, offsets, size delta); the target is always the wrapper's float.
class UIAnimation_RectTransform : public UIAnimation_Base<Engine::RectTransform, RectTransformPropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_RectTransform>& type);

    std::string GetLinkedMemberName() const override;
    Engine::DynamicValue GetTargetValueFromWrapper() const override { return targetValue.f; }
    void SetStartValue() override;
    void ApplyTValue() override;

    /// The axis of the vector member.
    Axis axis = Axis::X;
};

} // namespace Zemu::UI::Animation
