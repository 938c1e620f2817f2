#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

namespace Engine
{

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Base<Behaviour>()
        .Field("padding", &GridLayoutGroup::m_padding)
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    m_constraintCount = std::max(count, 1);
}

RectTransform* GridLayoutGroup::GetRectTransform() const
{
    return dynamic_cast<RectTransform*>(GetTransform());
}

} // namespace Engine
