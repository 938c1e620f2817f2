/*
 * Tints a graphic's mesh by projecting each vertex, placed as a fraction of the graphic's
 * rectangle, onto a direction given by the angle. The projection is the position in the gradient
 * between the two colours. Setters store a value and mark the vertices dirty through Changed, so
 * the new look comes with the next mesh rebuild, which runs ModifyMesh.
 */
#include "framework/ui/effects/GradientEffect.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

#include <cmath>

namespace Zemu::UI
{

namespace
{
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
} // namespace

void GradientEffect::Describe(Engine::TypeBuilder<GradientEffect>& type)
{
    type.Base<Engine::BaseMeshEffect>()
        .Field("_color1", &GradientEffect::m_color1)
        .Field("_color2", &GradientEffect::m_color2)
        .Field("_angle", &GradientEffect::m_angle)
        .Field("_interpolation", &GradientEffect::m_interpolation)
        .Field("_ignoreRatio", &GradientEffect::m_ignoreRatio);
}

void GradientEffect::SetColor1(const Engine::Color& color)
{
    m_color1 = color;
    Changed();
}

void GradientEffect::SetColor2(const Engine::Color& color)
{
    m_color2 = color;
    Changed();
}

void GradientEffect::SetAngle(float angle)
{
    m_angle = angle;
    Changed();
}

void GradientEffect::SetInterpolation(InterpolationType interpolation)
{
    m_interpolation = interpolation;
    Changed();
}

void GradientEffect::SetIgnoreRatio(bool ignoreRatio)
{
    m_ignoreRatio = ignoreRatio;
    Changed();
}

void GradientEffect::ModifyMesh(Engine::VertexHelper& helper)
{
    Engine::Graphic* graphic = GetGraphic();
    if (!IsActiveAndEnabled() || !graphic || helper.CurrentVertCount() == 0)
        return;
    Engine::Rect rect = graphic->GetPixelAdjustedRect();
    float radians = m_angle * DEGREES_TO_RADIANS;
    float c = std::cos(radians);
    float s = std::sin(radians);
    if (!m_ignoreRatio)
    {
        // Bends the direction by the aspect ratio, then brings it back to length 1. At 45 degrees
        // on a 200 x 100 rectangle, c falls from 0.707 to 0.354, and the pair becomes about c
        // 0.447 and s 0.894.
        c = rect.width != 0 ? c * rect.height / rect.width : 0;
        float length = std::sqrt(c * c + s * s);
        // A direction with almost no length, such as angle 0 on a rectangle of zero width, becomes
        // zero instead of dividing by it; every vertex then gets t = 0.5.
        c = length > MIN_DIRECTION_LENGTH ? c / length : 0;
        s = length > MIN_DIRECTION_LENGTH ? s / length : 0;
    }
    Engine::UIVertex vertex;
    for (int index = 0; index < helper.CurrentVertCount(); ++index)
    {
        helper.PopulateUIVertex(vertex, index);
        // A side of zero length puts its vertices at 0 rather than dividing by zero.
        float x = rect.width != 0 ? (vertex.position.x - rect.x) / rect.width : 0;
        float y = rect.height != 0 ? (vertex.position.y - rect.y) / rect.height : 0;
        // Turns about the rectangle's centre, where t is 0.5. Angle 0 gives t = y and 90 degrees
        // gives t = x; at 45 degrees with the ratio ignored, the corners reach about -0.21 and
        // 1.21, which go to Lerp as they are.
        float t = 0.5f + s * (x - 0.5f) + c * (y - 0.5f);
        Engine::Color tint = Helpers::ZemuMath::Lerp(m_color2, m_color1, t, m_interpolation);
        vertex.color = Engine::Color32(static_cast<Engine::Color>(vertex.color) * tint);
        helper.SetUIVertex(vertex, index);
    }
}

void GradientEffect::Changed()
{
    // Without a graphic the setting is just stored.
    if (Engine::Graphic* graphic = GetGraphic())
        graphic->SetVerticesDirty();
}

} // namespace Zemu::UI
