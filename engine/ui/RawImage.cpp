#include "engine/ui/RawImage.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Texture.h"

namespace Engine
{

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Base<Graphic>().Field("texture", &RawImage::m_texture);
}

Texture* RawImage::GetTexture() const
{
    return m_texture.Get();
}

void RawImage::SetTexture(Texture* texture)
{
    m_texture = texture;
}

Texture* RawImage::MainTexture() const
{
    return GetTexture();
}

} // namespace Engine
