/*
 * Hands each layout step to the shared base methods, with axis 0 for the horizontal steps and 1
 * for the vertical ones; the constant true marks the group as a column.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/reflection/FieldCodec.h"

namespace Engine
{

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup>& type)
{
    type.Base<HorizontalOrVerticalLayoutGroup>().DisallowMultiple();
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, true);
}

} // namespace Engine
