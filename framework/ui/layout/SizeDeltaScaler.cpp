/*
 * Corrects a rectangle's size delta by q, the screen's aspect ratio divided by the canvas scaler's
 * reference aspect ratio. AdjustSize looks up its own rectangle, the scaler and the main camera,
 * leaves early where no correction applies, and hands the rest to ScaledSize, which relies on the
 * scaler found there. Each call works on the current size, so a second call corrects again: at q
 * 1.25 in Expand mode an adjusted width of 100 becomes 125, then 156.25.
 */
#include "framework/ui/layout/SizeDeltaScaler.h"

#include "framework/core/diagnostics/ZemuLogger.h"

#include "engine/diagnostics/Log.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/PropertyInfo.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/rendering/Camera.h"
#include "engine/text/Format.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI
{

namespace
{
constexpr float ASPECT_TOLERANCE = 0.01f;
}

void SizeDeltaScaler::Describe(Engine::TypeBuilder<SizeDeltaScaler>& type)
{
    type.Base<Engine::Behaviour>()
        .DisallowMultiple()
        .Field("_adjustWidth", &SizeDeltaScaler::m_adjustWidth)
        .Field("_adjustHeight", &SizeDeltaScaler::m_adjustHeight)
        .Field("_dependency", &SizeDeltaScaler::m_dependency)
        .Field("_rt", &SizeDeltaScaler::m_rt)
        .Field("_scaler", &SizeDeltaScaler::m_scaler);
}

bool SizeDeltaScaler::AspectsMatch(float q)
{
    return std::abs(q - 1) <= ASPECT_TOLERANCE;
}

void SizeDeltaScaler::AdjustSize()
{
    if (!m_adjustWidth && !m_adjustHeight)
        return;
    m_rt = dynamic_cast<Engine::RectTransform*>(GetTransform());
    m_scaler = GetComponentInParent<Engine::CanvasScaler>(true);
    std::string prefix = Helpers::ZemuLogger::FormatDebugPrefix<SizeDeltaScaler>();
    if (!m_scaler || m_scaler->UiScaleMode() != Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize)
    {
        Engine::Log::Warning(
            prefix + " has no effect without a CanvasScaler that scales with the screen size!", this);
        return;
    }
    Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector2& reference = m_scaler->ReferenceResolution();
    // The size checks also keep zero out of every divisor in q.
    if (!m_rt || !camera || camera->PixelHeight() <= 0 || reference.x <= 0 || reference.y <= 0)
        return;
    // A 2400 x 1080 screen against a 1920 x 1080 reference gives 1.25; above 1 the screen is
    // relatively wider than the reference, below 1 narrower.
    float q =
        (static_cast<float>(camera->PixelWidth()) / camera->PixelHeight()) / (reference.x / reference.y);
    Engine::CanvasScaler::ScreenMatchMode mode = m_scaler->MatchMode();
    // Expand corrects only for a wider screen and Shrink only for a narrower one;
    // MatchWidthOrHeight goes on for either.
    if (AspectsMatch(q) || (mode == Engine::CanvasScaler::ScreenMatchMode::Expand && q <= 1) ||
        (mode == Engine::CanvasScaler::ScreenMatchMode::Shrink && q >= 1))
        return;
    Engine::Vector2 before = m_rt->SizeDelta();
    Engine::Vector2 after = ScaledSize(before, q);
    Engine::Log::Info(Engine::Format("{0} Size of \"{1}\" adjusted from {2} to {3}!", prefix,
                                     GetSceneObject()->Name(), Engine::PropertyInfo::ValueText(before),
                                     Engine::PropertyInfo::ValueText(after)),
                      this);
    m_rt->SetSizeDelta(after);
}

Engine::Vector2 SizeDeltaScaler::ScaledSize(Engine::Vector2 size, float q) const
{
    using Mode = Engine::CanvasScaler::ScreenMatchMode;
    Mode mode = m_scaler->MatchMode();
    bool widthLeads = m_dependency == SizeDependencies::WidthControlsHeight;
    bool heightLeads = m_dependency == SizeDependencies::HeightControlsWidth;
    float &w = size.x, &h = size.y;
    // The match value sets how far each side moves towards its full correction. With q 1.25, match
    // 0.5, both sides adjusted and no dependency, 200 x 100 becomes 225 x 90: half way to 250 and
    // half way to 80.
    if (mode == Mode::MatchWidthOrHeight)
    {
        float m = m_scaler->MatchWidthOrHeight();
        if (m_adjustWidth)
        {
            float e = std::clamp(m, 0.0f, 1.0f);
            w += (q * w - w) * e;
            if (widthLeads)
                h += (q * h - h) * e;
        }
        if (m_adjustHeight)
        {
            // The weights are complementary: at match 1 the height step changes nothing, at match
            // 0 the width step changes nothing.
            float e = std::clamp(1 - m, 0.0f, 1.0f);
            h += (h / q - h) * e;
            if (heightLeads)
                w += (w / q - w) * e;
        }
        return size;
    }
    // The other modes apply the full factor. Adjusting only the width at q 1.25 with
    // WidthControlsHeight turns 200 x 100 into 250 x 125, which keeps the proportions.
    if (m_adjustWidth)
    {
        w *= q;
        if (widthLeads)
            h *= q;
    }
    if (m_adjustHeight)
    {
        h /= q;
        if (heightLeads)
            w /= q;
    }
    return size;
}

} // namespace Zemu::UI
