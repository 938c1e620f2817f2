/*
 * Draws a texture, tinted by the graphic's colour, over the pixel-adjusted rectangle and reports
 * its preferred size from the texture's pixels. Both setters return early on an unchanged value
 * and otherwise mark only the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Texture.h"

namespace Engine
{

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Base<MaskableGraphic>().Field("texture", &RawImage::m_texture).Field("uvRect", &RawImage::m_uvRect);
}

Texture* RawImage::GetTexture() const
{
    return m_texture.Get();
}

void RawImage::SetTexture(Texture* texture)
{
    if (m_texture.Get() == texture)
        return;
    m_texture = texture;
    SetVerticesDirty();
}

Texture* RawImage::MainTexture() const
{
    return GetTexture();
}

void RawImage::SetUvRect(const Rect& uvRect)
{
    if (m_uvRect == uvRect)
        return;
    m_uvRect = uvRect;
    SetVerticesDirty();
}

// A texture 256 pixels wide with a uv width of 0.5 prefers 128. Without a texture the 0 still
// counts as an answer in LayoutUtility, which skips only negative values.
float RawImage::PreferredWidth() const
{
    const Texture* texture = m_texture.Get();
    return texture ? static_cast<float>(texture->Width()) * m_uvRect.width : 0;
}

float RawImage::PreferredHeight() const
{
    const Texture* texture = m_texture.Get();
    return texture ? static_cast<float>(texture->Height()) * m_uvRect.height : 0;
}

void RawImage::OnPopulateMesh(VertexHelper& helper)
{
    helper.AddRect(GetPixelAdjustedRect(), m_uvRect, Color32(GetColor()));
}

} // namespace Engine
