/*
 * Registers Toggle_Color on top of ValueToggle<Engine::Color>, adding no fields.
 */
#include "framework/services/fonts/Toggle_Color.h"

namespace Zemu::Fonts
{

void Toggle_Color::Describe(Engine::TypeBuilder<Toggle_Color>& type)
{
    type.Base<ValueToggle<Engine::Color>>();
}

} // namespace Zemu::Fonts
