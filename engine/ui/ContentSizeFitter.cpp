/*
 * Fits the object's rectangle to the minimum or preferred size that LayoutUtility reports for it.
 * Changed settings, enabling, disabling and changed dimensions only mark the rectangle for a
 * rebuild; the sizing itself happens in the SetLayout methods, which must run horizontal first,
 * then vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void ContentSizeFitter::Describe(TypeBuilder<ContentSizeFitter>& type)
{
    type.Base<Behaviour>()
        .DisallowMultiple()
        .Field("horizontalFit", &ContentSizeFitter::m_horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::m_verticalFit)
        .Method("SetDirty", &ContentSizeFitter::SetDirty);
}

void ContentSizeFitter::SetHorizontalFit(FitMode fit)
{
    m_horizontalFit = fit;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode fit)
{
    m_verticalFit = fit;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    // Ends the records of both axes from the last pass. Clearing in the vertical step instead
    // would drop the width record just added.
    m_tracker.Clear();
    HandleSelfFitting(0);
}

void ContentSizeFitter::SetLayoutVertical()
{
    HandleSelfFitting(1);
}

void ContentSizeFitter::OnEnable()
{
    SetDirty();
}

void ContentSizeFitter::OnDisable()
{
    // The records end before the new pass is requested, so the fitter no longer counts as the
    // driver of the size.
    m_tracker.Clear();
    SetDirty();
}

void ContentSizeFitter::OnRectTransformDimensionsChange()
{
    SetDirty();
}

void ContentSizeFitter::SetDirty()
{
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform());
        rect && GetSceneObject()->ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::HandleSelfFitting(int axis)
{
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    FitMode fit = axis == 0 ? m_horizontalFit : m_verticalFit;
    // An unconstrained axis is neither recorded as driven nor resized, so it keeps its size.
    if (!rect || fit == FitMode::Unconstrained)
        return;
    m_tracker.Add(this, rect,
                  axis == 0 ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                         : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
