/*
 * Draws a white pixel grid, clears a right triangle at one corner and hands the result to a raw
 * image on the same object. The setters keep the corner's legs within the texture's sides but draw
 * nothing, so a changed setting shows only after AssignTexture is called. GenerateTexture reads
 * the settings without changing them and can also be used alone, its caller then owning the
 * texture.
 */
#include "framework/ui/effects/GenerateAngledRectTexture.h"

#include "engine/math/Color32.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/RawImage.h"

#include <algorithm>
#include <vector>

namespace Zemu::UI
{

namespace
{
constexpr Engine::Color32 WHITE{255, 255, 255, 255};
constexpr Engine::Color32 CLEAR{0, 0, 0, 0};
} // namespace

GenerateAngledRectTexture::GenerateAngledRectTexture() = default;

// Defined here, where Texture is a complete type, because the header only declares it and the
// unique_ptr member needs its destructor.
GenerateAngledRectTexture::~GenerateAngledRectTexture() = default;

void GenerateAngledRectTexture::Describe(Engine::TypeBuilder<GenerateAngledRectTexture>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::MaskableGraphic>()
        .Field("_corner", &GenerateAngledRectTexture::m_corner)
        .Field("_width", &GenerateAngledRectTexture::m_width)
        .Field("_height", &GenerateAngledRectTexture::m_height)
        .Field("_cornerWidth", &GenerateAngledRectTexture::m_cornerWidth)
        .Field("_cornerHeight", &GenerateAngledRectTexture::m_cornerHeight)
        .Field("_graphic", &GenerateAngledRectTexture::m_graphic);
}

void GenerateAngledRectTexture::SetSize(const Engine::Vector2Int& size)
{
    m_width = std::max(size.x, 0);
    m_height = std::max(size.y, 0);
    // Clamps the corner again, since a smaller texture may no longer hold it: a 64 x 64 corner in
    // a texture set to 32 x 100 becomes 32 x 64.
    SetCornerSize(CornerSize());
}

void GenerateAngledRectTexture::SetCornerSize(const Engine::Vector2Int& size)
{
    m_cornerWidth = std::clamp(size.x, 0, m_width);
    m_cornerHeight = std::clamp(size.y, 0, m_height);
}

void GenerateAngledRectTexture::AssignTexture()
{
    m_graphic = GetComponent<Engine::MaskableGraphic>();
    auto* raw = dynamic_cast<Engine::RawImage*>(m_graphic.Get());
    if (!raw)
        return;
    // Detaches the old texture first, because the assignment below destroys it and the image would
    // be left pointing at it.
    raw->SetTexture(nullptr);
    m_texture = GenerateTexture();
    raw->SetTexture(m_texture.get());
}

std::unique_ptr<Engine::Texture> GenerateAngledRectTexture::GenerateTexture() const
{
    int w = m_width, h = m_height, cw = m_cornerWidth, ch = m_cornerHeight;
    auto texture = std::make_unique<Engine::Texture>("AngledRect", w, h);
    texture->SetFilter(Engine::FilterMode::Bilinear);
    std::vector<Engine::Color32> pixels(static_cast<std::size_t>(std::max(w, 0)) * std::max(h, 0), WHITE);
    // A value outside the four corners cuts nothing and leaves the texture wholly white.
    bool known = m_corner == Corners::TopLeft || m_corner == Corners::TopRight ||
                 m_corner == Corners::BottomLeft || m_corner == Corners::BottomRight;
    bool top = m_corner == Corners::TopLeft || m_corner == Corners::TopRight;
    bool left = m_corner == Corners::TopLeft || m_corner == Corners::BottomLeft;
    // A pixel is cut when it lies in the triangle: its row's distance from the corner's edge leaves a
    // run of cw x (ch - row) / ch pixels, so the edge rows hold exactly cw and ch cut pixels.
    for (int i = 0; known && i < std::min(ch, h); ++i)
        for (int j = 0; j < std::min(cw, w); ++j)
        {
            // With cw 4 and ch 2, row 0 clears columns 0 to 3 and row 1 columns 0 and 1. The left
            // side grows with j, so the first pixel outside ends the row. The products are 64-bit
            // so that large sizes do not overflow.
            if (static_cast<long long>(j) * ch >= static_cast<long long>(cw) * (ch - i))
                break;
            // i and j count from the chosen corner, while row 0 is the bottom: for a top corner in
            // a height of 256, i = 0 is row 255.
            int row = top ? h - 1 - i : i;
            int column = left ? j : w - 1 - j;
            pixels[static_cast<std::size_t>(row) * w + column] = CLEAR;
        }
    texture->SetPixels(std::move(pixels));
    texture->Apply();
    return texture;
}

} // namespace Zemu::UI
