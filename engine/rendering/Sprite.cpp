/*
 * Relates a texture rectangle to world units through the pivot and pixels per unit.
 */
#include "engine/rendering/Sprite.h"

#include <algorithm>

namespace Engine
{

Sprite::Sprite(std::string name, Texture* texture, const Rect& rect, const Vector2& pivot,
               float pixelsPerUnit)
    : Asset(std::move(name)), m_texture(texture), m_rect(rect), m_pivot(pivot),
      m_pixelsPerUnit(std::max(pixelsPerUnit, 1e-4f))
{
}

Sprite::Sprite(std::string name, std::unique_ptr<Texture> texture, const Vector2& pivot, float pixelsPerUnit)
    : Sprite(std::move(name), texture.get(),
             texture ? Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                     : Rect(),
             pivot, pixelsPerUnit)
{
    // Moved only after the delegated constructor has read the pointer and size; the object itself
    // stays put, so m_texture remains right.
    m_ownedTexture = std::move(texture);
}

Sprite::~Sprite() = default;

Vector2 Sprite::Size() const
{
    return {m_rect.width / m_pixelsPerUnit, m_rect.height / m_pixelsPerUnit};
}

Rect Sprite::Bounds() const
{
    Vector2 size = Size();
    // A 200 x 100 rectangle at 100 pixels per unit with a centred pivot gives (-1, -0.5, 2, 1).
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

} // namespace Engine
