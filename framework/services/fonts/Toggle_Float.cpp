/*
 * Registers Toggle_Float on top of ValueToggle<float>, adding no fields.
 */
#include "framework/services/fonts/Toggle_Float.h"

namespace Zemu::Fonts
{

void Toggle_Float::Describe(Engine::TypeBuilder<Toggle_Float>& type)
{
    type.Base<ValueToggle<float>>();
}

} // namespace Zemu::Fonts
