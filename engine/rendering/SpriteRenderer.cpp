/*
 * Draws a sprite as one textured quad. The sprite's bounds supply the corners, which are flipped,
 * then taken through the object's transform and the camera mapping to pixels. The texture
 * rectangle supplies the matching coordinates, and the drawn material tints the corners.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "engine/rendering/DrawContext.h"
#include "engine/rendering/TransformMatrix.h"

#include "engine/core/Transform.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type)
{
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::m_sprite)
        .Field("color", &SpriteRenderer::m_color)
        .Field("flipX", &SpriteRenderer::m_flipX)
        .Field("flipY", &SpriteRenderer::m_flipY);
}

void SpriteRenderer::Draw(DrawContext& context)
{
    Sprite* sprite = m_sprite.Get();
    Texture* texture = sprite ? sprite->GetTexture() : nullptr;
    // Also guards the divisions by the texture's size below.
    if (!texture || texture->Width() == 0 || texture->Height() == 0)
        return;
    Matrix4x4 toPixels = context.WorldToPixels() * TransformMatrix::LocalToWorld(*GetTransform());
    Rect bounds = sprite->Bounds();
    float flipX = m_flipX ? -1.0f : 1.0f, flipY = m_flipY ? -1.0f : 1.0f;
    const Rect& rect = sprite->TextureRect();
    auto width = static_cast<float>(texture->Width()), height = static_cast<float>(texture->Height());
    // Pixels become fractions of the texture: a rectangle from 32 to 96 in a texture 128 wide
    // gives 0.25 to 0.75.
    float u0 = rect.XMin() / width, u1 = rect.XMax() / width, v0 = rect.YMin() / height,
          v1 = rect.YMax() / height;
    const Material* material = DrawnMaterial(context);
    Color tint = material ? m_color * material->MainColor() : m_color;
    Color bottom = tint, top = tint;
    if (material && material->Shader() == Material::GRADIENT_SHADER)
    {
        // The gradient multiplies the tint rather than replacing it, so a missing color, taken as
        // white, leaves that edge at the plain tint.
        bottom = tint * material->ColorOr("_Color1", Color::White());
        top = tint * material->ColorOr("_Color2", Color::White());
    }
    auto corner = [&](float x, float y, float u, float v, const Color& color)
    {
        // The flip is applied in local space, where the pivot is the origin, so the picture
        // mirrors about its pivot before any rotation.
        Vector3 pixel = toPixels.MultiplyPoint3x4(Vector3(x * flipX, y * flipY, 0));
        return DrawVertex{{pixel.x, pixel.y}, color, {u, v}};
    };
    context.DrawQuad(corner(bounds.XMin(), bounds.YMin(), u0, v0, bottom),
                     corner(bounds.XMax(), bounds.YMin(), u1, v0, bottom),
                     corner(bounds.XMax(), bounds.YMax(), u1, v1, top),
                     corner(bounds.XMin(), bounds.YMax(), u0, v1, top), texture);
}

} // namespace Engine
