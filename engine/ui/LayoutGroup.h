#pragma once

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutGroup.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine
{

class RectTransform;

/// The base of the components that place their object's children (the rect children: active children with a
/// rect transform that do not ignore layout) inside the object's rectangle less its padding, aligned by the
/// child alignment where they leave space; as a layout element it reports the sizes its children need. It
/// asks for a layout pass when it is enabled or disabled, when its rectangle's size or its children change,
/// and when a setting changes; the children's placed properties are recorded as driven by it.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup
{
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    // Settings
    const RectOffset& Padding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor ChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    // Layout element: what the last calculation reported
    /// Collects the rect children; groups override it to report their widths (calling the base first).
    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin.x; }
    float PreferredWidth() const override { return m_totalPreferred.x; }
    float FlexibleWidth() const override { return m_totalFlexible.x; }
    float MinHeight() const override { return m_totalMin.y; }
    float PreferredHeight() const override { return m_totalPreferred.y; }
    float FlexibleHeight() const override { return m_totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    /// The object's transform when it is a rect transform, else null.
    RectTransform* GetRectTransform() const;
    /// The children placed by the last calculation.
    const std::vector<RectTransform*>& RectChildren() const { return m_rectChildren; }

protected:
    // Reporting and placing
    /// Reports min, preferred and flexible sizes for axis (0 horizontal, 1 vertical).
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float TotalMinSize(int axis) const { return m_totalMin[axis]; }
    float TotalPreferredSize(int axis) const { return m_totalPreferred[axis]; }
    float TotalFlexibleSize(int axis) const { return m_totalFlexible[axis]; }
    /// Anchors child to the group's top-left corner and puts its near edge pos from the group's left edge
    /// (axis 0, measured to the right) or top edge (axis 1, measured down), keeping its size on that axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    /// The same, giving it size on that axis.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    /// Where children that need requiredSpace (padding not included) on axis start, after the padding and
    /// the child alignment's share of the space left over.
    float GetStartOffset(int axis, float requiredSpace) const;
    /// The child alignment's share on axis: 0 left or top, 0.5 middle, 1 right or bottom.
    float GetAlignmentOnAxis(int axis) const;
    /// Asks for a layout pass over this group.
    void SetDirty();

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnChildrenChanged() override;

    DrivenRectTransformTracker m_tracker;

private:
    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    std::vector<RectTransform*> m_rectChildren;
    Vector2 m_totalMin;
    Vector2 m_totalPreferred;
    Vector2 m_totalFlexible;
};

} // namespace Engine
