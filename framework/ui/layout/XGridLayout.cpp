/*
 * Derives a column and row count from the number of active children and divides its rectangle into
 * that many cells. MaxConstraint gives the fixed count, GetDistribution works out the other, and
 * Arrange walks the children through the cells in the fill direction. On entering the last line of
 * the distribution, Arrange may change the offset or the cell size along that line for the
 * children still to be placed.
 */
#include "framework/ui/layout/XGridLayout.h"

#include "framework/core/extensions/TransformExtensions.h"

#include "engine/core/SceneObject.h"
#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::UI::Layout
{

void XGridLayout::Describe(Engine::TypeBuilder<XGridLayout>& type)
{
    type.Base<ImmediateLayoutGroup>()
        .DisallowMultiple()
        .Field("_constraint", &XGridLayout::m_constraint)
        .Field("_constraintAmount", &XGridLayout::m_constraintAmount)
        .Field("_enforceConstraint", &XGridLayout::m_enforceConstraint)
        .Field("_pixelSpacing", &XGridLayout::m_pixelSpacing)
        .Field("_fillDirection", &XGridLayout::m_fillDirection)
        .Field("_lastElementsHandling", &XGridLayout::m_lastElementsHandling);
}

void XGridLayout::SetConstraint(Constraints constraint)
{
    Set(m_constraint, constraint);
}

void XGridLayout::SetConstraintAmount(int amount)
{
    Set(m_constraintAmount, std::max(amount, 1));
}

void XGridLayout::SetPixelSpacing(const Engine::Vector2& spacing)
{
    Set(m_pixelSpacing, spacing);
}

void XGridLayout::SetFillDirection(Direction direction)
{
    Set(m_fillDirection, direction);
}

int XGridLayout::MaxConstraint() const
{
    if (m_enforceConstraint)
        return m_constraintAmount;
    // A constraint of 4 with two children gives 2, so two cells share the whole size instead of
    // taking a quarter each.
    return std::min(m_constraintAmount, static_cast<int>(GetSceneObject()->Children().size()));
}

Engine::Vector2Int XGridLayout::GetDistribution(int amount) const
{
    // Without children an unenforced constraint is 0, which must not become the divisor below.
    int fixed = std::max(MaxConstraint(), 1);
    // Dividing as floats lets the rounding up count an incomplete line: 7 children by 2 give 3.5,
    // so 4, and the result is (2, 4) for Columns or (4, 2) for Rows.
    int other = static_cast<int>(std::ceil(static_cast<float>(amount) / static_cast<float>(fixed)));
    return m_constraint == Constraints::Rows ? Engine::Vector2Int{other, fixed}
                                             : Engine::Vector2Int{fixed, other};
}

void XGridLayout::Arrange()
{
    Engine::RectTransform* rect = GetRectTransform();
    int amount = rect ? Extensions::TransformExtensions::GetActiveChildCount(*rect) : 0;
    if (amount == 0)
        return;
    m_tracker.Clear();
    Engine::Vector2Int distribution = GetDistribution(amount);
    int columns = distribution.x;
    int rows = distribution.y;
    Engine::Vector2 size = rect->Rect().Size();
    Engine::Vector2 cell{
        (size.x - static_cast<float>(columns - 1) * m_pixelSpacing.x) / static_cast<float>(columns),
        (size.y - static_cast<float>(rows - 1) * m_pixelSpacing.y) / static_cast<float>(rows)};
    Engine::Vector2 offset;
    int column = 0;
    int row = 0;
    bool horizontal = m_fillDirection == Direction::Horizontal;
    // Starting as reached makes Default skip the adjustment in the loop.
    bool lastLineReached = m_lastElementsHandling == LastElementsHandling::Default;
    for (Engine::SceneObject* child : GetSceneObject()->Children())
    {
        auto* placed = child && child->ActiveSelf()
                           ? dynamic_cast<Engine::RectTransform*>(child->GetTransform())
                           : nullptr;
        if (!placed)
            continue;
        // This holds at the first child of the last line, so the lines already placed keep their
        // regular cells.
        if (!lastLineReached && (horizontal ? row + 1 == rows : column + 1 == columns))
        {
            lastLineReached = true;
            int axis = horizontal ? 0 : 1;
            // Five children in three columns, filled horizontally, leave 5 - 3 = 2 for the second
            // row. A full last line comes out unchanged, with no offset and the same cell size.
            int remaining = amount - (horizontal ? columns * row : rows * column);
            float line = size[axis] - m_pixelSpacing[axis] * static_cast<float>(remaining - 1);
            // For those two children, a width of 320 and spacing of 10 give cells of 100 and a
            // line of 310. Center shifts them by (310 - 200) / 2 = 55, to 55 and 165; Fill widens
            // them to 155 each, at 0 and 165.
            if (m_lastElementsHandling == LastElementsHandling::Center)
                offset[axis] = (line - cell[axis] * static_cast<float>(remaining)) * 0.5f;
            else
                cell[axis] = line / static_cast<float>(remaining);
        }
        SetChildAlongAxis(*placed, 0, offset.x + (cell.x + m_pixelSpacing.x) * static_cast<float>(column),
                          cell.x);
        SetChildAlongAxis(*placed, 1, offset.y + (cell.y + m_pixelSpacing.y) * static_cast<float>(row),
                          cell.y);
        // Short-circuit evaluation advances only the index of the fill direction for each child;
        // the other moves on when that one wraps.
        if (horizontal && ++column == columns)
        {
            column = 0;
            ++row;
        }
        else if (!horizontal && ++row == rows)
        {
            row = 0;
            ++column;
        }
    }
}

} // namespace Zemu::UI::Layout
