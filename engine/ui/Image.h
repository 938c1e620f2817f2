#pragma once

#include "engine/base/Ref.h"
#include "engine/base/EnumInfo.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"

#include <cstdint>

namespace Engine
{

class Sprite;

/// A UI graphic showing a sprite over its rectangle: stretched (Simple), with its border kept and its middle
/// stretched (Sliced), with its middle repeated (Tiled), or partly, as a bar or a pie (Filled). Sprite
/// pixels are canvas units at 100 pixels per unit (REFERENCE_PIXELS_PER_UNIT) times the multiplier.
class Image : public MaskableGraphic, public ILayoutElement
{
public:
    enum class Type : std::int32_t
    {
        Simple = 0,
        Sliced = 1,
        Tiled = 2,
        Filled = 3,
    };
    enum class FillMethod : std::int32_t
    {
        Horizontal = 0,
        Vertical = 1,
        Radial90 = 2,
        Radial180 = 3,
        Radial360 = 4,
    };
    /// Fill origins: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1; Radial90 BottomLeft 0, TopLeft 1,
    /// TopRight 2, BottomRight 3; Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1,
    /// Top 2, Left 3.
    static constexpr float REFERENCE_PIXELS_PER_UNIT = 100;

    static void Describe(TypeBuilder<Image>& type);

    // Picture
    Sprite* GetSprite() const;
    void SetSprite(Sprite* sprite);
    Texture* MainTexture() const override;
    Type GetType() const { return m_type; }
    void SetType(Type type);
    /// Simple and Filled images keep the sprite's aspect, centred on the pivot inside the rectangle.
    bool PreserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool preserve);
    /// Sliced and tiled images draw their middle; true by default.
    bool FillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill);
    /// Scales the border of sliced and tiled images down (above 1) or up; 1 by default.
    float PixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Filling
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin);
    /// 0..1 (clamped); 1 by default.
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);
    /// Radial fills turn clockwise; true by default.
    bool FillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise);

    // Size
    /// The sprite's size in canvas units; zero without a sprite.
    Vector2 SpriteSize() const;

    // Layout element (priority 0): the sprite's size is the preferred size
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override { return SpriteSize().x; }
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override { return SpriteSize().y; }
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    /// The rectangle to draw in: the own one, or its part with the sprite's aspect.
    Rect DrawingRect() const;
    void PopulateSimple(VertexHelper& helper) const;
    void PopulateSliced(VertexHelper& helper) const;
    void PopulateTiled(VertexHelper& helper) const;
    void PopulateFilled(VertexHelper& helper) const;
    /// Canvas units per sprite pixel for the border of sliced and tiled images.
    float BorderScale() const;

    Ref<Sprite> m_sprite;
    Type m_type = Type::Simple;
    bool m_preserveAspect = false;
    bool m_fillCenter = true;
    FillMethod m_fillMethod = FillMethod::Radial360;
    int m_fillOrigin = 0;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    float m_pixelsPerUnitMultiplier = 1;
};

} // namespace Engine

ENGINE_ENUM(Engine::Image::Type, Simple, Sliced, Tiled, Filled)
ENGINE_ENUM(Engine::Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)
