/*
 * Sizes its own rectangle from an aspect ratio when the component is enabled or when the mode, the
 * ratio, the rectangle or the parent changes. These triggers all lead to UpdateRect, which clears
 * the tracker, registers the properties the current mode drives and then sets them. A flag makes
 * it ignore calls that arrive while it is still setting the rectangle, such as dimension callbacks
 * raised by its own changes.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/ui/RectTransform.h"

#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine
{

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type)
{
    type.Base<Behaviour>()
        .DisallowMultiple()
        .Field("aspectMode", &AspectRatioFitter::m_aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::m_aspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode)
{
    m_aspectMode = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    m_aspectRatio = std::max(ratio, 0.001f);
    UpdateRect();
}

void AspectRatioFitter::OnEnable()
{
    UpdateRect();
}

void AspectRatioFitter::OnDisable()
{
    m_tracker.Clear();
}

void AspectRatioFitter::OnRectTransformDimensionsChange()
{
    UpdateRect();
}

void AspectRatioFitter::OnParentChanged()
{
    UpdateRect();
}

void AspectRatioFitter::UpdateRect()
{
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    // A mode or ratio set while the component is disabled is only stored; OnEnable applies it.
    if (!rect || !IsActiveAndEnabled() || m_updating)
        return;
    m_updating = true;
    // Claims of the previous mode go first, or a switch to None would leave its properties marked
    // as driven.
    m_tracker.Clear();
    // The described field is bound to the member itself, so a value can arrive without the
    // setter's floor, and the ratio is a divisor below.
    float ratio = std::max(m_aspectRatio, 0.001f);
    switch (m_aspectMode)
    {
    case AspectMode::None:
        break;
    case AspectMode::WidthControlsHeight:
        m_tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->Rect().width / ratio);
        break;
    case AspectMode::HeightControlsWidth:
        m_tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->Rect().height * ratio);
        break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent:
    {
        m_tracker.Add(this, rect,
                      DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                          DrivenTransformProperties::SizeDelta);
        Vector2 parent = rect->ParentRect().Size();
        bool fit = m_aspectMode == AspectMode::FitInParent;
        // Fitting keeps the whole rectangle inside; enveloping covers the parent.
        bool byHeight = (parent.y * ratio < parent.x) == fit;
        // For a 400 by 200 parent and ratio 1, the width at full height is 200, less than 400.
        // Fitting then goes by height and gives 200 by 200; enveloping goes by width and gives 400
        // by 400.
        Vector2 size = byHeight ? Vector2(parent.y * ratio, parent.y) : Vector2(parent.x, parent.x / ratio);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetAnchoredPosition({0, 0});
        // With the anchors stretched over the parent, the delta is the difference from the
        // parent's size: (-200, 0) for the fitted example.
        rect->SetSizeDelta(size - parent);
        break;
    }
    }
    m_updating = false;
}

} // namespace Engine
