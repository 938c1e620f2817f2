/*
 * Registers Toggle_Vector2 on top of ValueToggle<Engine::Vector2>, adding no fields.
 */
#include "framework/services/fonts/Toggle_Vector2.h"

namespace Zemu::Fonts
{

void Toggle_Vector2::Describe(Engine::TypeBuilder<Toggle_Vector2>& type)
{
    type.Base<ValueToggle<Engine::Vector2>>();
}

} // namespace Zemu::Fonts
