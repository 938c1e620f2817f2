/*
 * Registers the mask with reflection, allowing one per object.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void RectMask2D::Describe(TypeBuilder<RectMask2D>& type)
{
    type.Base<Behaviour>().DisallowMultiple();
}

} // namespace Engine
