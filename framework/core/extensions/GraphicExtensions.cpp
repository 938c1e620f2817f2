/*
 * Sets the alpha of UI graphics by reading, changing and writing back the colour, using either a
 * given value or one chosen by whether the graphic has a live picture.
 */
#include "framework/core/extensions/GraphicExtensions.h"

#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"

namespace Zemu::Extensions
{

Engine::Color GraphicExtensions::SetAlpha(Engine::Graphic& graphic, float alpha)
{
    Engine::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
    return color;
}

void GraphicExtensions::SetAlphaFromTextureStatus(Engine::Graphic& graphic, float visibleAlpha)
{
    const Engine::Object* picture = nullptr;
    if (auto* image = dynamic_cast<Engine::Image*>(&graphic))
        picture = image->GetSprite();
    else if (auto* raw = dynamic_cast<Engine::RawImage*>(&graphic))
        picture = raw->GetTexture();
    else
        picture = graphic.MainTexture();
    // The choice is made once per call, so call again after the sprite or texture changes.
    SetAlpha(graphic, Engine::IsAlive(picture) ? visibleAlpha : 0);
}

} // namespace Zemu::Extensions
