/*
 * Builds a shadow in two separate steps: the picture, which is costly, and the placing, which is
 * cheap. UpdateView does both, taking the pre-blurred texture or blurring the source's pixels,
 * then colouring and placing the raw image. The size and offset setters and the layout and
 * hierarchy callbacks repeat just the placing, and the opacity setter just the colouring. A new
 * source, pre-blurred texture or blur radius is merely stored until UpdateView runs again.
 */
#include "framework/ui/effects/XDropShadow.h"

#include "framework/core/extensions/RectTransformExtensions.h"
#include "framework/ui/effects/GaussianBlur.h"

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI
{

XDropShadow::XDropShadow() = default;

// The owned textures are only declared in the header, so their destruction has to be compiled
// here.
XDropShadow::~XDropShadow() = default;

void XDropShadow::Describe(Engine::TypeBuilder<XDropShadow>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Engine::RawImage>()
        .DisallowMultiple()
        .Field("_sourceGraphic", &XDropShadow::m_sourceGraphic)
        .Field("preBlurredTexture", &XDropShadow::m_preBlurredTexture)
        .Field("updateOnCreate", &XDropShadow::m_updateOnCreate)
        .Field("_blurRadius", &XDropShadow::m_blurRadius)
        .Field("_opacity", &XDropShadow::m_opacity)
        .Field("_size", &XDropShadow::m_size)
        .Field("_offsetX", &XDropShadow::m_offsetX)
        .Field("_offsetY", &XDropShadow::m_offsetY);
}

Engine::Graphic* XDropShadow::SourceGraphic() const
{
    return m_sourceGraphic.Get();
}

void XDropShadow::SetSourceGraphic(Engine::Graphic* graphic)
{
    m_sourceGraphic = graphic;
}

void XDropShadow::SetPreBlurredTexture(Engine::Texture* texture)
{
    m_preBlurredTexture = texture;
}

Engine::Texture* XDropShadow::BlurredTexture()
{
    Engine::RawImage* image = Image();
    return image ? image->GetTexture() : nullptr;
}

void XDropShadow::SetBlurRadius(int radius)
{
    // Radii below 2, zero and negative ones included, become 1; 40 becomes 32.
    m_blurRadius = radius < 2 ? 1 : std::min(radius, MAX_BLUR_RADIUS);
}

void XDropShadow::SetOpacity(std::uint8_t opacity)
{
    m_opacity = opacity;
    // Opacity lives in the image's colour and not in the blurred pixels, so no new blur is needed.
    ApplyOpacity();
}

void XDropShadow::SetSize(float size)
{
    m_size = std::clamp(size, 0.0f, 4.0f);
    UpdateSize();
}

void XDropShadow::SetOffsetX(float offset)
{
    m_offsetX = std::clamp(offset, -MAX_OFFSET, MAX_OFFSET);
    UpdateSize();
}

void XDropShadow::SetOffsetY(float offset)
{
    m_offsetY = std::clamp(offset, -MAX_OFFSET, MAX_OFFSET);
    UpdateSize();
}

void XDropShadow::UpdateView()
{
    // Without a source or a raw image the call changes nothing, and the shadow shown before stays.
    Engine::RawImage* image = Image();
    if (!SourceGraphic() || !image)
        return;
    Engine::Texture* shadow = m_preBlurredTexture.Get();
    if (!shadow)
    {
        Engine::Texture* source = SourceTexture();
        if (!source)
            return;
        // The last blur goes before the next is made, so that at most one is kept.
        image->SetTexture(nullptr);
        m_blurred.reset();
        // The border gives the blur room to fade out past the picture's edges: radius 4 adds 12
        // pixels on each side, so 100 x 50 becomes 124 x 74. An unreadable source leaves the blur
        // object empty, Process returns null and the image is then set to no texture.
        m_blurred = GaussianBlur(source, m_blurRadius * BLUR_EXPAND_MULTIPLIER).Process(m_blurRadius, false);
        shadow = m_blurred.get();
    }
    image->SetTexture(shadow);
    ApplyOpacity();
    UpdateSize();
}

void XDropShadow::Awake()
{
    if (m_updateOnCreate)
        UpdateView();
}

void XDropShadow::OnEnable()
{
    // Places the shadow again and so renews the tracking that OnDisable cleared.
    UpdateSize();
}

void XDropShadow::OnDisable()
{
    m_rtTracker.Clear();
}

// The caller does not own the result. It is the source's own texture where that can be used whole,
// otherwise a copy held in m_spriteRegion, which the next copy replaces. Null comes back for other
// kinds of graphic, or when there is no sprite or texture.
Engine::Texture* XDropShadow::SourceTexture()
{
    Engine::Graphic* graphic = SourceGraphic();
    if (auto* raw = dynamic_cast<Engine::RawImage*>(graphic))
        return raw->GetTexture();
    auto* image = dynamic_cast<Engine::Image*>(graphic);
    Engine::Sprite* sprite = image ? image->GetSprite() : nullptr;
    Engine::Texture* sheet = sprite ? sprite->GetTexture() : nullptr;
    if (!sheet)
        return nullptr;
    const Engine::Rect& region = sprite->TextureRect();
    // Whole pixels are needed for copying: a region starting at 10.4 with width 20.6 is read from
    // column 10 for 21 columns.
    int x0 = static_cast<int>(std::floor(region.x)), y0 = static_cast<int>(std::floor(region.y));
    int width = static_cast<int>(std::round(region.width)),
        height = static_cast<int>(std::round(region.height));
    // A sprite that fills its whole sheet needs no copy.
    if (x0 == 0 && y0 == 0 && width == sheet->Width() && height == sheet->Height())
        return sheet;
    m_spriteRegion = std::make_unique<Engine::Texture>(sprite->Name(), width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            m_spriteRegion->SetPixel(x, y, sheet->GetPixel(x0 + x, y0 + y));
    // The copy takes over the sheet's readable flag, so the blur treats an unreadable sheet the
    // same way whether it was copied or used directly.
    m_spriteRegion->SetReadable(sheet->IsReadable());
    return m_spriteRegion.get();
}

void XDropShadow::ApplyOpacity()
{
    // Black hides the picture's own colours and leaves its alpha as the shape; an opacity of 64
    // becomes about 0.25.
    if (Engine::RawImage* image = Image())
        image->SetColor(Engine::Color(0, 0, 0, m_opacity / 255.0f));
}

void XDropShadow::UpdateSize()
{
    Engine::Graphic* source = SourceGraphic();
    Engine::RectTransform* own = ShadowRect();
    Engine::RectTransform* target = source ? source->GetRectTransform() : nullptr;
    if (!own || !target)
        return;
    // Starts from the source's rectangle each time, so that the scale and shift below do not build
    // up over repeated calls.
    Extensions::RectTransformExtensions::SetIdenticalTo(*own, *target);
    own->SetSizeDelta(own->SizeDelta() * m_size);
    // Read after scaling, because the offsets are shares of the shadow's size and not the
    // source's: a 200 x 100 shadow with offsets 0.1 and -0.15 moves by 20 and -15.
    Engine::Rect rect = own->Rect();
    Engine::Vector2 shift(rect.width * m_offsetX, rect.height * m_offsetY);
    // Both corners move by the same amount, which shifts the rectangle without resizing it.
    own->SetOffsetMin(own->OffsetMin() + shift);
    own->SetOffsetMax(own->OffsetMax() + shift);
    // Cleared before adding, so that repeated placing leaves a single entry for the properties
    // this component drives.
    m_rtTracker.Clear();
    m_rtTracker.Add(this, own,
                    Engine::DrivenTransformProperties::AnchoredPosition |
                        Engine::DrivenTransformProperties::SizeDelta);
}

Engine::RectTransform* XDropShadow::ShadowRect()
{
    // Looked up on first use and kept; an empty reference is looked up again at the next call.
    if (!m_shadowRt)
        m_shadowRt = dynamic_cast<Engine::RectTransform*>(GetTransform());
    return m_shadowRt.Get();
}

Engine::RawImage* XDropShadow::Image()
{
    if (!m_rawImage)
        m_rawImage = GetComponent<Engine::RawImage>();
    return m_rawImage.Get();
}

} // namespace Zemu::UI
