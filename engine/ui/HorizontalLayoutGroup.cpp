/*
 * Feeds the shared row-or-column layout with isVertical false, so the children line up along axis
 * 0 and are each sized and placed on their own along axis 1, measured first and placed afterwards.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void HorizontalLayoutGroup::Describe(TypeBuilder<HorizontalLayoutGroup>& type)
{
    type.Base<HorizontalOrVerticalLayoutGroup>().DisallowMultiple();
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, false);
}

} // namespace Engine
