#pragma once

#include "framework/services/fonts/ObjectToggle.h"

#include "engine/base/Ref.h"
#include "engine/rendering/Font.h"

namespace Zemu::Fonts
{

/// A toggled font of rich-text labels.
class Toggle_FontAsset : public ObjectToggle<Engine::Ref<Engine::Font>>
{
public:
    static void Describe(Engine::TypeBuilder<Toggle_FontAsset>& type);
};

} // namespace Zemu::Fonts
