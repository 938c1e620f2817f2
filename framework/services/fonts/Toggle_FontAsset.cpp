/*
 * Registers Toggle_FontAsset on top of ObjectToggle for font references, adding no fields.
 */
#include "framework/services/fonts/Toggle_FontAsset.h"

namespace Zemu::Fonts
{

void Toggle_FontAsset::Describe(Engine::TypeBuilder<Toggle_FontAsset>& type)
{
    type.Base<ObjectToggle<Engine::Ref<Engine::Font>>>();
}

} // namespace Zemu::Fonts
