#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine
{

/// Places the rect children one after the other along one axis (left to right, or top to bottom; reversed
/// when asked), spacing apart, and across the other axis each on its own. With child control a child takes
/// a size between its minimum and preferred size (as far as the space reaches) plus its share of the space
/// left by flexibility, else it keeps its own size; force expand counts every child as at least 1 flexible.
/// Space nothing takes is left by the child alignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing);
    /// True by default.
    bool ChildForceExpandWidth() const { return m_childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expand);
    bool ChildForceExpandHeight() const { return m_childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expand);
    /// True by default.
    bool ChildControlWidth() const { return m_childControlWidth; }
    void SetChildControlWidth(bool control);
    bool ChildControlHeight() const { return m_childControlHeight; }
    void SetChildControlHeight(bool control);
    bool ReverseArrangement() const { return m_reverseArrangement; }
    void SetReverseArrangement(bool reverse);

protected:
    /// Reports the sizes along axis for children laid along the vertical axis when isVertical.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places the children along axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool control, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_spacing = 0;
    bool m_childForceExpandWidth = true;
    bool m_childForceExpandHeight = true;
    bool m_childControlWidth = true;
    bool m_childControlHeight = true;
    bool m_reverseArrangement = false;
};

} // namespace Engine
