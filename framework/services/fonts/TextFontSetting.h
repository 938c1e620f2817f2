#pragma once

#include "framework/services/fonts/Toggle_Bool.h"
#include "framework/services/fonts/Toggle_Color.h"
#include "framework/services/fonts/Toggle_Float.h"
#include "framework/services/fonts/Toggle_FontAlignment.h"
#include "framework/services/fonts/Toggle_FontAsset.h"
#include "framework/services/fonts/Toggle_FontStyle.h"
#include "framework/services/fonts/Toggle_Material.h"
#include "framework/services/fonts/Toggle_OverflowModes.h"

#include "engine/files/DataAsset.h"

namespace Zemu::Fonts
{

/// The look of a rich-text label as a data asset: toggled settings, each active with its default value
/// from the start; only active ones are applied.
class TextFontSetting : public Engine::DataAsset
{
public:
    using Engine::DataAsset::DataAsset;
    static void Describe(Engine::TypeBuilder<TextFontSetting>& type);

    Toggle_FontAsset fontAsset;
    Toggle_Material fontMaterial;
    Toggle_Float fontSize;
    Toggle_Bool autoSize;
    Toggle_Float autoSizeMin;
    Toggle_Float autoSizeMax;
    Toggle_Color color;
    Toggle_FontAlignment alignment;
    Toggle_Bool wrapping;
    Toggle_OverflowModes overflowMode;
    Toggle_FontStyle fontStyle;
};

} // namespace Zemu::Fonts
