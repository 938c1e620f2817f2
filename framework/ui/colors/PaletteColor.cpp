/*
 * Registers the name and the colour of a palette entry for reflection under fixed field names,
 * both with public access.
 */
#include "framework/ui/colors/PaletteColor.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Zemu::Colors
{

void PaletteColor::Describe(Engine::TypeBuilder<PaletteColor>& type)
{
    using Engine::FieldAccess;
    type.Field("name", &PaletteColor::name, {}, FieldAccess::Public)
        .Field("color", &PaletteColor::color, {}, FieldAccess::Public);
}

} // namespace Zemu::Colors
