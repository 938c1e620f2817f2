/*
 * Registers Toggle_Int on top of ValueToggle<int>, adding no fields.
 */
#include "framework/services/fonts/Toggle_Int.h"

namespace Zemu::Fonts
{

void Toggle_Int::Describe(Engine::TypeBuilder<Toggle_Int>& type)
{
    type.Base<ValueToggle<int>>();
}

} // namespace Zemu::Fonts
