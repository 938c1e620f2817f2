/*
 * Turns the screen size into a scale factor and hands it to the Canvas on the same object. The
 * setters only store, and Refresh recomputes from OnEnable and Update, so a changed setting or a
 * resized screen takes effect at the next of these calls.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/ui/Canvas.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/rendering/Screen.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// screen over reference, or 1 for a reference side of 0 or less.
float Ratio(int screen, float reference)
{
    return reference > 0.0f ? static_cast<float>(screen) / reference : 1.0f;
}

} // namespace

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& type)
{
    type.Base<Behaviour>()
        .DisallowMultiple()
        .Requires<Canvas>()
        .Field("uiScaleMode", &CanvasScaler::m_uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
        .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::m_screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight);
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_matchWidthOrHeight = Mathf::Clamp01(match);
}

float CanvasScaler::ComputeScaleFactor() const
{
    if (m_uiScaleMode == ScaleMode::ConstantPixelSize)
        return m_scaleFactor;
    // A 1600 x 900 screen against 800 x 600 gives the ratios 2 and 1.5, so Expand returns 1.5 and
    // Shrink 2.
    float width = Ratio(Screen::Width(), m_referenceResolution.x);
    float height = Ratio(Screen::Height(), m_referenceResolution.y);
    switch (m_screenMatchMode)
    {
    case ScreenMatchMode::Expand:
        return std::min(width, height);
    case ScreenMatchMode::Shrink:
        return std::max(width, height);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give log2 values 1 and -1, their middle 0 and so the factor 1, where a plain average would
    // give 1.25.
    float logarithm = Mathf::Lerp(std::log2(width), std::log2(height), m_matchWidthOrHeight);
    return std::exp2(logarithm);
}

void CanvasScaler::Refresh()
{
    Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas())
        return;
    float factor = ComputeScaleFactor();
    // The exact comparison spares the canvas a setter call in frames where nothing changed.
    if (canvas->ScaleFactor() != factor)
        canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnEnable()
{
    Refresh();
}

void CanvasScaler::Update()
{
    Refresh();
}

void CanvasScaler::OnDisable()
{
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->SetScaleFactor(1.0f);
}

} // namespace Engine
