#pragma once

#include "framework/ui/animation/CanvasGroupPropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"

#include "engine/ui/CanvasGroup.h"

namespace Zemu::UI::Animation
{

/// A step driving a canvas group: its alpha eases (target f), its three flags jump at the end (target b).
class UIAnimation_CanvasGroup : public UIAnimation_Base<Engine::CanvasGroup, CanvasGroupPropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_CanvasGroup>& type);

    std::string GetLinkedMemberName() const override;
    Engine::DynamicValue GetTargetValueFromWrapper() const override;
    void SetStartValue() override;
    void ApplyTValue() override;
};

} // namespace Zemu::UI::Animation
