/*
 * Measures and places children for rows and columns alike. CalcAlongAxis folds the child sizes
 * into totals and hands them to SetLayoutInputForAxis; SetChildrenAlongAxis reads those totals
 * back and divides the real size by them, so an axis has to be calculated before it is placed.
 * Both passes get child sizes from GetChildSizes with the same control and expand flags, which
 * keeps totals and placement in agreement. The setters store a value and mark the layout dirty.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/FieldCodec.h"

#include <algorithm>

namespace Engine
{

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::m_spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::m_childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::m_childControlHeight)
        .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::m_reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing)
{
    m_spacing = spacing;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool expand)
{
    m_childForceExpandWidth = expand;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool expand)
{
    m_childForceExpandHeight = expand;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool control)
{
    m_childControlWidth = control;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool control)
{
    m_childControlHeight = control;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetReverseArrangement(bool reverse)
{
    m_reverseArrangement = reverse;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    float padding =
        static_cast<float>(axis == 0 ? Padding().left + Padding().right : Padding().top + Padding().bottom);
    bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when axis is not the one the children line up on: a row gives false for axis 0 and true
    // for axis 1, a column the reverse.
    bool across = isVertical != (axis == 1);
    for (RectTransform* child : RectChildren())
    {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        if (across)
        {
            // Across the line the largest child decides. Padding is added to each candidate
            // because the running maximum itself starts at the bare padding.
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        }
        else
        {
            totalMin += min + m_spacing;
            totalPreferred += preferred + m_spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a spacing after each child, one too many. Three children of 50 with spacing
    // 10 and padding 20 give 200, less 10 is 190. With no children the total stays the padding.
    if (!across && !RectChildren().empty())
    {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    float size = rect->Rect().Size()[axis];
    bool control = axis == 0 ? m_childControlWidth : m_childControlHeight;
    bool forceExpand = axis == 0 ? m_childForceExpandWidth : m_childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool across = isVertical != (axis == 1);
    // A local copy, so reversing it leaves the order of the group's own child list alone.
    std::vector<RectTransform*> children = RectChildren();
    if (m_reverseArrangement)
        std::reverse(children.begin(), children.end());
    float padding =
        static_cast<float>(axis == 0 ? Padding().left + Padding().right : Padding().top + Padding().bottom);
    if (across)
    {
        float inner = size - padding;
        for (RectTransform* child : children)
        {
            float min = 0, preferred = 0, flexible = 0;
            GetChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner space, another stops at its preferred size. With
            // inner 80, minimum 20 and preferred 50 the result is 80 or 50.
            float required = std::clamp(inner, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            // A child that keeps its own size is shifted inside its slot by the alignment: a child
            // of 40 in a slot of 100 at alignment 0.5 moves by 30.
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis, start + (required - child->SizeDelta()[axis]) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleShare = 0, minToPreferred = 0;
    float surplus = size - TotalPreferredSize(axis);
    if (surplus > 0)
    {
        // With no flexibility to take the surplus, the whole line is moved by the alignment;
        // otherwise each unit of flexibility gets an equal share. A surplus of 100 over a total
        // flexibility of 2 gives 50 per unit.
        if (TotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferredSize(axis) - padding);
        else
            flexibleShare = surplus / TotalFlexibleSize(axis);
    }
    // How far children grow from minimum to preferred: totals of 100 and 200 in a size of 150 give
    // 0.5. Equal totals would divide by zero, so the factor then stays 0.
    if (TotalMinSize(axis) != TotalPreferredSize(axis))
        minToPreferred =
            Mathf::Clamp01((size - TotalMinSize(axis)) / (TotalPreferredSize(axis) - TotalMinSize(axis)));
    for (RectTransform* child : children)
    {
        float min = 0, preferred = 0, flexible = 0;
        GetChildSizes(*child, axis, control, forceExpand, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (control)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - child->SizeDelta()[axis]) * alignment);
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // disturb the places after it.
        pos += childSize + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool control,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    if (control)
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    else
    {
        // An equal minimum and preferred size keep the slot from shrinking below the child.
        min = preferred = child.SizeDelta()[axis];
        flexible = 0;
    }
    // Applies to uncontrolled children too: their slot grows while they keep their size. A
    // flexibility already above 1 is kept.
    if (forceExpand)
        flexible = std::max(flexible, 1.0f);
}

} // namespace Engine
