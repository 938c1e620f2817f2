/*
 * Registers Toggle_FontAlignment on top of ValueToggle<Engine::TextAlignment>, adding no fields of
 * its own.
 */
#include "framework/services/fonts/Toggle_FontAlignment.h"

namespace Zemu::Fonts
{

void Toggle_FontAlignment::Describe(Engine::TypeBuilder<Toggle_FontAlignment>& type)
{
    type.Base<ValueToggle<Engine::TextAlignment>>();
}

} // namespace Zemu::Fonts
