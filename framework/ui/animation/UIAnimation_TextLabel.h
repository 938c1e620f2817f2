#pragma once

#include "framework/ui/animation/TextLabelPropertyTypes.h"
#include "framework/ui/animation/UIAnimation_Base.h"

#include "engine/ui/RichTextLabel.h"

namespace Zemu::UI::Animation
{

/// A step driving a member of a rich-text label, reached by its name: its colour, font sizes and line
/// spacing ease, the rest jump at the end.
class UIAnimation_TextLabel : public UIAnimation_Base<Engine::RichTextLabel, TextLabelPropertyTypes>
{
public:
    static void Describe(Engine::TypeBuilder<UIAnimation_TextLabel>& type);

    std::string GetLinkedMemberName() const override;

protected:
    std::span<const UIMember<Engine::RichTextLabel>> Members() const override;
};

} // namespace Zemu::UI::Animation
