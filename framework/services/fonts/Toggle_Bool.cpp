/*
 * Registers Toggle_Bool on top of ValueToggle<bool>, adding no fields.
 */
#include "framework/services/fonts/Toggle_Bool.h"

namespace Zemu::Fonts
{

void Toggle_Bool::Describe(Engine::TypeBuilder<Toggle_Bool>& type)
{
    type.Base<ValueToggle<bool>>();
}

} // namespace Zemu::Fonts
