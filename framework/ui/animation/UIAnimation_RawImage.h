#pragma once

#include "framework/ui/animation/RawImagePropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"

#include "engine/ui/RawImage.h"

namespace Zemu::UI::Animation
{

/// A step driving a raw image: its colour eases (target col); its texture and material (target obj) and its
/// raycast-target flag (target b) jump at the end. A texture or material target of none is never written.
class UIAnimation_RawImage : public UIAnimation_Base<Engine::RawImage, RawImagePropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_RawImage>& type);

    std::string GetLinkedMemberName() const override;
    Engine::DynamicValue GetTargetValueFromWrapper() const override;
    void SetStartValue() override;
    void ApplyTValue() override;
};

} // namespace Zemu::UI::Animation
