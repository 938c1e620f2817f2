/*
 * Registers Toggle_Vector3 on top of ValueToggle<Engine::Vector3>, adding no fields.
 */
#include "framework/services/fonts/Toggle_Vector3.h"

namespace Zemu::Fonts
{

void Toggle_Vector3::Describe(Engine::TypeBuilder<Toggle_Vector3>& type)
{
    type.Base<ValueToggle<Engine::Vector3>>();
}

} // namespace Zemu::Fonts
