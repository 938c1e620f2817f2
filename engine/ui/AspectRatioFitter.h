#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutSelfController.h"

#include <cstdint>

namespace Engine
{

class RectTransform;

/// Keeps its own rectangle at an aspect ratio (width over height): the width sets the height, the height the
/// width, or the rectangle fits inside its parent or covers it (stretched over the parent, placed by its
/// pivot); it drives what it sets.
class AspectRatioFitter : public Behaviour, public ILayoutSelfController
{
public:
    enum class AspectMode : std::int32_t
    {
        None = 0,
        WidthControlsHeight = 1,
        HeightControlsWidth = 2,
        FitInParent = 3,
        EnvelopeParent = 4,
    };

    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    AspectMode GetAspectMode() const { return m_aspectMode; }
    void SetAspectMode(AspectMode mode);
    /// 1 by default; at least 0.001.
    float AspectRatio() const { return m_aspectRatio; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnParentChanged() override;

private:
    /// Sets the rectangle now.
    void UpdateRect();

    AspectMode m_aspectMode = AspectMode::None;
    float m_aspectRatio = 1;
    DrivenRectTransformTracker m_tracker;
    bool m_updating = false;
};

} // namespace Engine

ENGINE_ENUM(Engine::AspectRatioFitter::AspectMode, None, WidthControlsHeight, HeightControlsWidth,
            FitInParent, EnvelopeParent)
