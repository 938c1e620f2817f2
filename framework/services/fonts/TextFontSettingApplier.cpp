/*
 * Copies the active toggles of a TextFontSetting onto the rich-text label of the same scene
 * object. Both the reflected "Apply" method and Apply(setting) end in the parameterless Apply,
 * which finds the label once and keeps it in m_text. Inactive toggles leave the label's current
 * values alone, so applying a second setting builds on the first rather than resetting it.
 */
#include "framework/services/fonts/TextFontSettingApplier.h"

#include "framework/services/attributes/MethodButtonAttribute.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Fonts
{

void TextFontSettingApplier::Describe(Engine::TypeBuilder<TextFontSettingApplier>& type)
{
    // Apply is overloaded, so the cast is needed to pick the version without parameters.
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RichTextLabel>()
        .Field("_setting", &TextFontSettingApplier::m_setting, {Attributes::MethodButtonAttribute("Apply")})
        .Method("Apply", static_cast<void (TextFontSettingApplier::*)()>(&TextFontSettingApplier::Apply));
}

void TextFontSettingApplier::Apply()
{
    const TextFontSetting* setting = m_setting.Get();
    if (!setting)
        return;
    // A lookup that finds no label leaves m_text empty, so the next call tries again.
    if (!m_text)
        m_text = GetComponent<Engine::RichTextLabel>();
    Engine::RichTextLabel* label = m_text.Get();
    if (!label)
        return;
    // The lambdas run inside ApplyIfActive and are not kept, so capturing the raw label pointer is
    // enough.
    setting->fontAsset.ApplyIfActive([label](const Engine::Ref<Engine::Font>& font)
                                     { label->SetFontAsset(font.Get()); });
    setting->fontMaterial.ApplyIfActive([label](const Engine::Ref<Engine::Material>& material)
                                        { label->SetFontMaterial(material.Get()); });
    setting->fontSize.ApplyIfActive([label](float size) { label->SetFontSize(size); });
    setting->autoSize.ApplyIfActive([label](bool enable) { label->SetEnableAutoSizing(enable); });
    setting->autoSizeMin.ApplyIfActive([label](float size) { label->SetFontSizeMin(size); });
    setting->autoSizeMax.ApplyIfActive([label](float size) { label->SetFontSizeMax(size); });
    setting->color.ApplyIfActive([label](const Engine::Color& color) { label->SetColor(color); });
    setting->alignment.ApplyIfActive([label](Engine::TextAlignment alignment)
                                     { label->SetAlignment(alignment); });
    setting->wrapping.ApplyIfActive([label](bool enable) { label->SetEnableWordWrapping(enable); });
    setting->overflowMode.ApplyIfActive([label](Engine::TextOverflowMode mode)
                                        { label->SetOverflowMode(mode); });
    setting->fontStyle.ApplyIfActive([label](Engine::FontStyle style) { label->SetStyle(style); });
}

void TextFontSettingApplier::Apply(TextFontSetting* setting)
{
    // Stored first because Apply reads m_setting; a null setting clears it and leaves the label
    // unchanged.
    m_setting = setting;
    Apply();
}

} // namespace Zemu::Fonts
