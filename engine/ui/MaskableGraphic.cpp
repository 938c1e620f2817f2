/*
 * Registers the maskable flag with reflection, on top of what Graphic describes.
 */
#include "engine/ui/MaskableGraphic.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void MaskableGraphic::Describe(TypeBuilder<MaskableGraphic>& type)
{
    type.Base<Graphic>().Field("maskable", &MaskableGraphic::m_maskable);
}

} // namespace Engine
