#include "engine/ui/Image.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/rendering/Sprite.h"

namespace Engine
{

void Image::Describe(TypeBuilder<Image>& type)
{
    type.Base<Graphic>().Field("sprite", &Image::m_sprite);
}

Texture* Image::MainTexture() const
{
    Sprite* sprite = m_sprite.Get();
    return sprite ? sprite->GetTexture() : nullptr;
}

Sprite* Image::GetSprite() const
{
    return m_sprite.Get();
}

void Image::SetSprite(Sprite* sprite)
{
    m_sprite = sprite;
}

} // namespace Engine
