/*
 * Shared base for layout groups: it gathers the children to arrange, stores the totals per axis,
 * and positions children while recording which of their properties it drives.
 * CalculateLayoutInputHorizontal must run before anything that uses m_rectChildren, since it alone
 * fills that list. Axis 0 is horizontal and axis 1 vertical throughout. Changes to settings, size
 * or children end in SetDirty, which requests a rebuild and computes nothing itself.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type)
{
    type.Base<Behaviour>()
        .Field("padding", &LayoutGroup::m_padding)
        .Field("childAlignment", &LayoutGroup::m_childAlignment);
}

void LayoutGroup::SetPadding(const RectOffset& padding)
{
    m_padding = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    m_childAlignment = alignment;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Released and rebuilt on each pass, so a child that left the group or now ignores layout is
    // no longer held as driven.
    m_tracker.Clear();
    m_rectChildren.clear();
    if (!GetSceneObject())
        return;
    // Keeps hierarchy order. Children that are switched off, lack a RectTransform or opt out of
    // layout are left out.
    for (SceneObject* child : GetSceneObject()->Children())
        if (child->ActiveSelf())
            if (auto* rect = dynamic_cast<RectTransform*>(child->GetTransform());
                rect && !LayoutUtility::IgnoresLayout(*rect))
                m_rectChildren.push_back(rect);
}

RectTransform* LayoutGroup::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_totalMin[axis] = totalMin;
    m_totalPreferred[axis] = totalPreferred;
    m_totalFlexible[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos)
{
    // Size is not marked as driven here: the child keeps its own size delta, and the group sets
    // just its anchors and position on this axis.
    m_tracker.Add(this, &child,
                  DrivenTransformProperties::Anchors |
                      (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                 : DrivenTransformProperties::AnchoredPositionY));
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        child.SizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size)
{
    // This overload also sets the size, so the size delta on the axis is recorded as driven too.
    m_tracker.Add(
        this, &child,
        DrivenTransformProperties::Anchors |
            (axis == 0
                 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    // Positions count from the left edge on axis 0 and from the top edge on axis 1, so a larger
    // pos means further right or further down.
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const
{
    const RectTransform* rect = GetRectTransform();
    float padded = requiredSpace + static_cast<float>(axis == 0 ? m_padding.left + m_padding.right
                                                                : m_padding.top + m_padding.bottom);
    // Space left after content and padding. For width 200, padding 10 left and 20 right, and
    // content 100, it is 70; centred, the start is 10 + 70 * 0.5 = 45. If the content is too large
    // the surplus is negative, and centred content spills over on both sides.
    float surplus = (rect ? rect->Rect().Size()[axis] : 0) - padded;
    return static_cast<float>(axis == 0 ? m_padding.left : m_padding.top) +
           surplus * GetAlignmentOnAxis(axis);
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    int alignment = static_cast<int>(m_childAlignment);
    // Reads the anchor as a cell of a 3 by 3 grid numbered row by row, giving 0, 0.5 or 1. Value 5
    // is column 2 and row 1, so 1 horizontally and 0.5 vertically. The order of the enum's values
    // matters here.
    return static_cast<float>(axis == 0 ? alignment % 3 : alignment / 3) * 0.5f;
}

void LayoutGroup::SetDirty()
{
    // An inactive object makes no request; OnEnable does so when it comes back.
    if (RectTransform* rect = GetRectTransform(); rect && GetSceneObject()->ActiveInHierarchy())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable()
{
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // Gives up the hold on the children's properties before the new layout is requested.
    m_tracker.Clear();
    SetDirty();
}

void LayoutGroup::OnRectTransformDimensionsChange()
{
    SetDirty();
}

void LayoutGroup::OnChildrenChanged()
{
    SetDirty();
}

} // namespace Engine
