/*
 * Connects each label property type to a member name, and each name to a getter and setter pair.
 * The base class does the rest: it finds the entry by name, reads the start value, takes the
 * target from the field of targetValue that fits the declared kind, and writes each new value. The
 * strings in the switch and in the table therefore have to match letter for letter.
 */
#include "framework/ui/animation/UIAnimation_TextLabel.h"

#include "engine/rendering/Font.h"

#include <vector>

namespace Zemu::UI::Animation
{

void UIAnimation_TextLabel::Describe(Engine::TypeBuilder<UIAnimation_TextLabel>& type)
{
    type.Base<UIAnimation_Base<Engine::RichTextLabel, TextLabelPropertyTypes>>();
}

std::string UIAnimation_TextLabel::GetLinkedMemberName() const
{
    switch (type)
    {
    case TextLabelPropertyTypes::Text:
        return "text";
    case TextLabelPropertyTypes::Color:
        return "color";
    case TextLabelPropertyTypes::Font:
        return "font";
    case TextLabelPropertyTypes::FontSize:
        return "fontSize";
    // Some names differ from their enumerator: AutoSizing gives "enableAutoSizing", WordWrapping
    // gives "enableWordWrapping" and Overflow gives "overflowMode". The lookup uses the string,
    // never the enumerator's own name.
    case TextLabelPropertyTypes::AutoSizing:
        return "enableAutoSizing";
    case TextLabelPropertyTypes::FontSizeMin:
        return "fontSizeMin";
    case TextLabelPropertyTypes::FontSizeMax:
        return "fontSizeMax";
    case TextLabelPropertyTypes::FontStyle:
        return "fontStyle";
    case TextLabelPropertyTypes::Alignment:
        return "alignment";
    case TextLabelPropertyTypes::LineSpacing:
        return "lineSpacing";
    case TextLabelPropertyTypes::WordWrapping:
        return "enableWordWrapping";
    case TextLabelPropertyTypes::Overflow:
        return "overflowMode";
    }
    LogUnhandledType("GetLinkedMemberName");
    return {};
}

std::span<const UIMember<Engine::RichTextLabel>> UIAnimation_TextLabel::Members() const
{
    using Label = Engine::RichTextLabel;
    using Member = UIMember<Label>;
    // The base class passes an empty value to the setter when the text to write is exactly "null",
    // so a label cannot be given that word as a plain string through this table. The vector is
    // static because the caller receives only a view of it.
    static const std::vector<Member> members = {
        Member::Of("text", &Label::Text, &Label::SetText),
        Member::Of("color", &Label::GetColor, &Label::SetColor),
        Member::Of("font", &Label::FontAsset, &Label::SetFontAsset),
        Member::Of("fontSize", &Label::FontSize, &Label::SetFontSize),
        Member::Of("enableAutoSizing", &Label::EnableAutoSizing, &Label::SetEnableAutoSizing),
        Member::Of("fontSizeMin", &Label::FontSizeMin, &Label::SetFontSizeMin),
        Member::Of("fontSizeMax", &Label::FontSizeMax, &Label::SetFontSizeMax),
        Member::Of("fontStyle", &Label::Style, &Label::SetStyle),
        Member::Of("alignment", &Label::Alignment, &Label::SetAlignment),
        Member::Of("lineSpacing", &Label::LineSpacing, &Label::SetLineSpacing),
        Member::Of("enableWordWrapping", &Label::EnableWordWrapping, &Label::SetEnableWordWrapping),
        Member::Of("overflowMode", &Label::OverflowMode, &Label::SetOverflowMode),
    };
    return members;
}

} // namespace Zemu::UI::Animation
