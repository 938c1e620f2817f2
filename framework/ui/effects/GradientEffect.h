#pragma once

#include "framework/core/math/InterpolationType.h"

#include "engine/math/Color.h"
#include "engine/ui/BaseMeshEffect.h"

namespace Zemu::UI
{

/// A mesh effect that tints every vertex of its graphic with a two-colour gradient at an angle: at angle 0
/// from Color2 at the bottom edge to Color1 at the top edge, at 90 degrees from Color2 at the left to Color1
/// at the right. The vertex colours are multiplied by the gradient, alpha included.
class GradientEffect : public Engine::BaseMeshEffect
{
public:
    static void Describe(Engine::TypeBuilder<GradientEffect>& type);

    // Settings (each setter marks the graphic's vertices for rebuild)
    const Engine::Color& Color1() const { return m_color1; }
    void SetColor1(const Engine::Color& color);
    const Engine::Color& Color2() const { return m_color2; }
    void SetColor2(const Engine::Color& color);
    /// Degrees.
    float Angle() const { return m_angle; }
    void SetAngle(float angle);
    InterpolationType Interpolation() const { return m_interpolation; }
    void SetInterpolation(InterpolationType interpolation);
    /// When off, the gradient's direction follows the rectangle's aspect ratio; on by default.
    bool IgnoreRatio() const { return m_ignoreRatio; }
    void SetIgnoreRatio(bool ignoreRatio);

    void ModifyMesh(Engine::VertexHelper& helper) override;

private:
    void Changed();

    Engine::Color m_color1 = Engine::Color::White();
    Engine::Color m_color2 = Engine::Color::White();
    float m_angle = 0;
    InterpolationType m_interpolation = InterpolationType::Linear;
    bool m_ignoreRatio = true;
};

} // namespace Zemu::UI
