/*
 * Registers the reflected fields of TextFontSetting, so that its toggles can be reached by name.
 * Each one is a nested toggle object with its own isActive and value, described by its own type.
 */
#include "framework/services/fonts/TextFontSetting.h"

#include "engine/reflection/FieldCodec.h"

namespace Zemu::Fonts
{

void TextFontSetting::Describe(Engine::TypeBuilder<TextFontSetting>& type)
{
    // Shared by all the fields below, matching their public C++ access; a toggle added to the
    // class needs its own entry here to be described.
    const Engine::FieldAccess open = Engine::FieldAccess::Public;
    type.Base<Engine::DataAsset>()
        .Field("fontAsset", &TextFontSetting::fontAsset, {}, open)
        .Field("fontMaterial", &TextFontSetting::fontMaterial, {}, open)
        .Field("fontSize", &TextFontSetting::fontSize, {}, open)
        .Field("autoSize", &TextFontSetting::autoSize, {}, open)
        .Field("autoSizeMin", &TextFontSetting::autoSizeMin, {}, open)
        .Field("autoSizeMax", &TextFontSetting::autoSizeMax, {}, open)
        .Field("color", &TextFontSetting::color, {}, open)
        .Field("alignment", &TextFontSetting::alignment, {}, open)
        .Field("wrapping", &TextFontSetting::wrapping, {}, open)
        .Field("overflowMode", &TextFontSetting::overflowMode, {}, open)
        .Field("fontStyle", &TextFontSetting::fontStyle, {}, open);
}

} // namespace Zemu::Fonts
