#pragma once

#include "engine/base/EnumInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutSelfController.h"

#include <cstdint>

namespace Engine
{

class RectTransform;

/// Sizes its own rectangle on each axis as the layout elements on its object ask (their minimum or preferred
/// size; a layout group there sizes it to its children), keeping the anchors; it drives what it sets.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController
{
public:
    enum class FitMode : std::int32_t
    {
        Unconstrained = 0,
        MinSize = 1,
        PreferredSize = 2,
    };

    static void Describe(TypeBuilder<ContentSizeFitter>& type);

    FitMode HorizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode fit);
    FitMode VerticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode fit);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    /// Asks for a layout pass over its rectangle (registered as the method "SetDirty").
    void SetDirty();

private:
    void HandleSelfFitting(int axis);

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
    DrivenRectTransformTracker m_tracker;
};

} // namespace Engine

ENGINE_ENUM(Engine::ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)
