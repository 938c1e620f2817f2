/*
 * Registers Toggle_OverflowModes on top of ValueToggle<Engine::TextOverflowMode>, adding no fields
 * of its own.
 */
#include "framework/services/fonts/Toggle_OverflowModes.h"

namespace Zemu::Fonts
{

void Toggle_OverflowModes::Describe(Engine::TypeBuilder<Toggle_OverflowModes>& type)
{
    type.Base<ValueToggle<Engine::TextOverflowMode>>();
}

} // namespace Zemu::Fonts
