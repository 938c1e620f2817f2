#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutController.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class Graphic;
class RawImage;
class RectTransform;
class Texture;
} // namespace Engine

namespace Zemu::UI
{

/// A drop shadow for a UI graphic: its own raw image shows a blurred copy of the source graphic's picture
/// in black at an opacity, laid over the source's rectangle, scaled and shifted by a share of its size.
/// The blur is made once per UpdateView (or taken from a pre-blurred texture); placing follows the source
/// whenever the layout, the hierarchy, the size or an offset changes.
class XDropShadow : public Engine::Behaviour, public Engine::ILayoutController
{
public:
    static constexpr int MAX_BLUR_RADIUS = 32;
    static constexpr float MAX_OFFSET = 0.5f;
    static constexpr int BLUR_EXPAND_MULTIPLIER = 3;

    XDropShadow();
    ~XDropShadow() override;

    static void Describe(Engine::TypeBuilder<XDropShadow>& type);

    // Source and result
    Engine::Graphic* SourceGraphic() const;
    void SetSourceGraphic(Engine::Graphic* graphic);
    /// Used as the shadow instead of blurring, when set.
    void SetPreBlurredTexture(Engine::Texture* texture);
    /// The raw image's texture; null when it shows none.
    Engine::Texture* BlurredTexture();

    // Settings
    /// Pixels of standard deviation, 1..MAX_BLUR_RADIUS; takes effect at the next UpdateView.
    int BlurRadius() const { return m_blurRadius; }
    void SetBlurRadius(int radius);
    /// Of 255.
    std::uint8_t Opacity() const { return m_opacity; }
    void SetOpacity(std::uint8_t opacity);
    /// The shadow's size against the source's, 0..4.
    float Size() const { return m_size; }
    void SetSize(float size);
    /// The shift as a share of the shadow's width and height, each -MAX_OFFSET..MAX_OFFSET.
    float OffsetX() const { return m_offsetX; }
    void SetOffsetX(float offset);
    float OffsetY() const { return m_offsetY; }
    void SetOffsetY(float offset);

    /// Makes the shadow's picture from the source anew and places it.
    void UpdateView();

    // Layout controller: only the vertical pass places the shadow
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override { UpdateSize(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { UpdateSize(); }
    void OnChildrenChanged() override { UpdateSize(); }

private:
    /// The source's picture: a raw image's texture, or the region of an image's sprite on its sheet.
    Engine::Texture* SourceTexture();
    void ApplyOpacity();
    void UpdateSize();
    Engine::RectTransform* ShadowRect();
    Engine::RawImage* Image();

    Engine::Ref<Engine::Graphic> m_sourceGraphic;
    Engine::Ref<Engine::Texture> m_preBlurredTexture;
    bool m_updateOnCreate = true;
    int m_blurRadius = 4;
    std::uint8_t m_opacity = 64;
    float m_size = 1;
    float m_offsetX = 0.1f;
    float m_offsetY = -0.15f;
    Engine::Ref<Engine::RectTransform> m_shadowRt;
    Engine::Ref<Engine::RawImage> m_rawImage;
    Engine::DrivenRectTransformTracker m_rtTracker;
    /// The sprite's region cut from its sheet for blurring.
    std::unique_ptr<Engine::Texture> m_spriteRegion;
    /// The blur this shadow made and shows.
    std::unique_ptr<Engine::Texture> m_blurred;
};

} // namespace Zemu::UI
