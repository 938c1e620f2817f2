#pragma once

#include "framework/ui/animation/ImagePropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"

#include "engine/ui/Image.h"

namespace Zemu::UI::Animation
{

/// A step driving a member of a UI image, reached by its name: its colour and fill amount ease, its fill
/// origin eases as an integer, the rest jump at the end.
class UIAnimation_Image : public UIAnimation_Base<Engine::Image, ImagePropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_Image>& type);

    std::string GetLinkedMemberName() const override;

protected:
    std::span<const UIMember<Engine::Image>> Members() const override;
};

} // namespace Zemu::UI::Animation
