/*
 * Registers Toggle_String on top of ObjectToggle<std::string>, adding no fields.
 */
#include "framework/services/fonts/Toggle_String.h"

namespace Zemu::Fonts
{

void Toggle_String::Describe(Engine::TypeBuilder<Toggle_String>& type)
{
    type.Base<ObjectToggle<std::string>>();
}

} // namespace Zemu::Fonts
