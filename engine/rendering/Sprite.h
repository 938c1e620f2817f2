#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Asset.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Texture.h"

#include <memory>
#include <string>

namespace Engine
{

/// A rectangle of a texture shown in the world: its pixels, the point it is placed by and its scale.
class Sprite : public Asset
{
public:
    /// A sprite of another texture. rect is in texture pixels (origin bottom-left); pivot is normalised
    /// across rect ((0.5, 0.5) the centre); pixelsPerUnit rect pixels make one world unit (at least 1e-4).
    Sprite(std::string name, Texture* texture, const Rect& rect, const Vector2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);
    /// A sprite that owns its texture and shows all of it.
    Sprite(std::string name, std::unique_ptr<Texture> texture, const Vector2& pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100);
    ~Sprite() override;

    /// Null once the texture is gone.
    Texture* GetTexture() const { return m_texture.Get(); }
    const Rect& TextureRect() const { return m_rect; }
    const Vector2& Pivot() const { return m_pivot; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    /// Width and height in world units.
    Vector2 Size() const;
    /// The area it covers in its own space, in world units, the pivot at the origin.
    Rect Bounds() const;
    /// The edges that stay unstretched when a UI image slices it: left, bottom, right and top, in pixels of
    /// its rectangle; zero by default.
    const Vector4& Border() const { return m_border; }
    void SetBorder(const Vector4& border) { m_border = border; }

private:
    std::unique_ptr<Texture> m_ownedTexture;
    Ref<Texture> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Vector4 m_border;
};

} // namespace Engine
