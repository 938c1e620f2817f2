/*
 * Registers the four insets with reflection under their member names, marking each one as public
 * through the field access argument.
 */
#include "engine/ui/RectOffset.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void RectOffset::Describe(TypeBuilder<RectOffset>& type)
{
    type.Field("left", &RectOffset::left, {}, FieldAccess::Public)
        .Field("right", &RectOffset::right, {}, FieldAccess::Public)
        .Field("top", &RectOffset::top, {}, FieldAccess::Public)
        .Field("bottom", &RectOffset::bottom, {}, FieldAccess::Public);
}

} // namespace Engine
