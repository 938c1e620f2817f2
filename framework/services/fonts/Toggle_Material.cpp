/*
 * Registers Toggle_Material on top of ObjectToggle for material references, adding no fields.
 */
#include "framework/services/fonts/Toggle_Material.h"

namespace Zemu::Fonts
{

void Toggle_Material::Describe(Engine::TypeBuilder<Toggle_Material>& type)
{
    type.Base<ObjectToggle<Engine::Ref<Engine::Material>>>();
}

} // namespace Zemu::Fonts
