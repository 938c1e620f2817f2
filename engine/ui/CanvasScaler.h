#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

#include <cstdint>

namespace Engine
{

class Canvas;

/// Sets the scale factor of the root canvas on its object, when enabled and after every frame: a constant
/// factor, or one that follows the screen size against a reference resolution. Disabling it gives the
/// canvas the factor 1 again.
class CanvasScaler : public Behaviour
{
public:
    /// How the factor is chosen.
    enum class ScaleMode : std::int32_t
    {
        /// The factor is ScaleFactor().
        ConstantPixelSize = 0,
        /// The factor follows the screen against the reference resolution.
        ScaleWithScreenSize = 1,
    };
    /// How ScaleWithScreenSize weighs width and height.
    enum class ScreenMatchMode : std::int32_t
    {
        /// Between the width's and the height's ratio on a logarithmic scale, by MatchWidthOrHeight.
        MatchWidthOrHeight = 0,
        /// The smaller ratio: the reference resolution fits inside the screen.
        Expand = 1,
        /// The larger ratio: the reference resolution covers the screen.
        Shrink = 2,
    };

    CanvasScaler() = default;

    static void Describe(TypeBuilder<CanvasScaler>& type);

    // Settings
    ScaleMode UiScaleMode() const { return m_uiScaleMode; }
    void SetUiScaleMode(ScaleMode mode) { m_uiScaleMode = mode; }
    /// The factor of ConstantPixelSize; 1 by default.
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float scaleFactor) { m_scaleFactor = scaleFactor; }
    /// The screen size the layout was made for; (800, 600) by default.
    const Vector2& ReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { m_referenceResolution = resolution; }
    ScreenMatchMode MatchMode() const { return m_screenMatchMode; }
    void SetMatchMode(ScreenMatchMode mode) { m_screenMatchMode = mode; }
    /// 0 follows the width, 1 the height; clamped to 0..1.
    float MatchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match);

    // Scaling
    /// The factor the settings give for the current screen size. A reference side of 0 or less counts as
    /// the screen's own (ratio 1 on that side).
    float ComputeScaleFactor() const;
    /// Gives the canvas on this object that factor, when it is a root canvas.
    void Refresh();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    ScaleMode m_uiScaleMode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1.0f;
    Vector2 m_referenceResolution{800.0f, 600.0f};
    ScreenMatchMode m_screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_matchWidthOrHeight = 0.0f;
};

} // namespace Engine

ENGINE_ENUM(Engine::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
ENGINE_ENUM(Engine::CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
