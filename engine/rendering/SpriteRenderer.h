#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"

namespace Engine
{

/// Draws a sprite on its object, placed by the sprite's pivot, tinted by its colour and the material's.
class SpriteRenderer : public Renderer
{
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    /// Null draws nothing.
    Sprite* GetSprite() const { return m_sprite.Get(); }
    void SetSprite(Sprite* sprite) { m_sprite = sprite; }
    /// Multiplies the sprite's pixels; white by default.
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// Mirrors the picture across its pivot: left-right, or top-bottom.
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    void Draw(DrawContext& context) override;

private:
    Ref<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace Engine
