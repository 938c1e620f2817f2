#pragma once

#include "framework/services/fonts/TextFontSetting.h"

#include "engine/core/Behaviour.h"
#include "engine/base/Ref.h"
#include "engine/ui/RichTextLabel.h"

namespace Zemu::Fonts
{

/// Applies a font setting to the rich-text label on its scene object when it is created and whenever it is
/// asked to.
class TextFontSettingApplier : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<TextFontSettingApplier>& type);

    /// Writes each active toggle of the setting to the label; nothing without a setting or a label.
    void Apply();
    /// Keeps setting for later calls, then applies it.
    void Apply(TextFontSetting* setting);
    TextFontSetting* Setting() const { return m_setting.Get(); }

protected:
    void Awake() override { Apply(); }

private:
    Engine::Ref<TextFontSetting> m_setting;
    /// Found on this object at the first application.
    Engine::Ref<Engine::RichTextLabel> m_text;
};

} // namespace Zemu::Fonts
