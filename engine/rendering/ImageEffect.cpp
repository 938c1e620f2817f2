/*
 * Registers the image-effect type for reflection, with Behaviour as its base.
 */
#include "engine/rendering/ImageEffect.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void ImageEffect::Describe(TypeBuilder<ImageEffect>& type)
{
    type.Base<Behaviour>();
}

} // namespace Engine
