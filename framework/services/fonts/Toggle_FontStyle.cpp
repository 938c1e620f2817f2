/*
 * Registers Toggle_FontStyle on top of ValueToggle<Engine::FontStyle>, adding no fields of its
 * own.
 */
#include "framework/services/fonts/Toggle_FontStyle.h"

namespace Zemu::Fonts
{

void Toggle_FontStyle::Describe(Engine::TypeBuilder<Toggle_FontStyle>& type)
{
    type.Base<ValueToggle<Engine::FontStyle>>();
}

} // namespace Zemu::Fonts
