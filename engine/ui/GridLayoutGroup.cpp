/*
 * Lays children out in a grid of equal cells. Each axis has a calculating pass, which reports the
 * size the grid needs, and a setting pass. The horizontal setting pass only sizes the cells; the
 * vertical one places them on both axes, once the group's final width and height can be read. In
 * the flexible mode the row count follows from the width, so the horizontal passes must come
 * before the vertical ones.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/ValueCodecs.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{
namespace
{

int CeilToInt(float value)
{
    return static_cast<int>(std::ceil(value));
}

/// How many cells of cell plus spacing fit available (at least 1; without a step every cell fits).
int Fitting(float available, float cell, float spacing)
{
    if (cell + spacing <= 0)
        return INT_MAX;
    // One spacing is added because n cells have only n - 1 gaps. With 320 available, cells of 100
    // and spacing 10, 330 / 110 gives 3. The 0.001 keeps an exact fit from losing a cell to float
    // rounding.
    return std::max(1, static_cast<int>(std::floor((available + spacing + 0.001f) / (cell + spacing))));
}

} // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type)
{
    type.Base<LayoutGroup>()
        .DisallowMultiple()
        .Field("cellSize", &GridLayoutGroup::m_cellSize)
        .Field("spacing", &GridLayoutGroup::m_spacing)
        .Field("startCorner", &GridLayoutGroup::m_startCorner)
        .Field("startAxis", &GridLayoutGroup::m_startAxis)
        .Field("constraint", &GridLayoutGroup::m_constraint)
        .Field("constraintCount", &GridLayoutGroup::m_constraintCount);
}

void GridLayoutGroup::SetCellSize(const Vector2& size)
{
    m_cellSize = size;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& spacing)
{
    m_spacing = spacing;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(Corner corner)
{
    m_startCorner = corner;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis axis)
{
    m_startAxis = axis;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint constraint)
{
    m_constraint = constraint;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    // The count divides the number of children in the layout passes, so it is kept at 1 or more.
    m_constraintCount = std::max(count, 1);
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    auto count = static_cast<float>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    switch (m_constraint)
    {
    case Constraint::FixedColumnCount:
        minColumns = preferredColumns = ConstraintCount();
        break;
    case Constraint::FixedRowCount:
        // Rounds up so a part-filled column counts; the 0.001 stops a float error from adding one
        // to an exact division. With 3 rows, 7 children need 3 columns and 6 need 2.
        minColumns = preferredColumns = CeilToInt(count / static_cast<float>(ConstraintCount()) - 0.001f);
        break;
    case Constraint::Flexible:
        // Prefers a roughly square grid: 10 children give 4 columns. The minimum stays at 1, since
        // a flexible grid can shrink to a single column.
        preferredColumns = CeilToInt(std::sqrt(count));
        break;
    }
    auto padding = static_cast<float>(Padding().left + Padding().right);
    // Each column adds a cell and a spacing, and the last spacing is taken off again. Three
    // columns of 100 with spacing 10 and padding 20 come to 340.
    auto span = [&](int columns)
    { return padding + (m_cellSize.x + m_spacing.x) * static_cast<float>(columns) - m_spacing.x; };
    SetLayoutInputForAxis(span(minColumns), span(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    auto count = static_cast<float>(RectChildren().size());
    int minRows = 0;
    switch (m_constraint)
    {
    case Constraint::FixedColumnCount:
        minRows = CeilToInt(count / static_cast<float>(ConstraintCount()) - 0.001f);
        break;
    case Constraint::FixedRowCount:
        minRows = ConstraintCount();
        break;
    case Constraint::Flexible:
    {
        const RectTransform* rect = GetRectTransform();
        // Reads the width as it stands now, so a width not yet laid out would give the wrong row
        // count. At 340 wide with padding 20, cells of 100 and spacing 10, 3 columns fit and 7
        // children take 3 rows.
        float width = rect ? rect->Rect().width : 0;
        int columns =
            Fitting(width - static_cast<float>(Padding().left + Padding().right), m_cellSize.x, m_spacing.x);
        minRows = CeilToInt(count / static_cast<float>(columns));
        break;
    }
    }
    float span = static_cast<float>(Padding().top + Padding().bottom) +
                 (m_cellSize.y + m_spacing.y) * static_cast<float>(minRows) - m_spacing.y;
    // Minimum and preferred are the same here, because the row count is already settled.
    SetLayoutInputForAxis(span, span, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical()
{
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    const std::vector<RectTransform*>& children = RectChildren();
    // The horizontal pass sizes the cells; the vertical one places them.
    if (axis == 0)
    {
        for (RectTransform* child : children)
        {
            m_tracker.Add(this, child,
                          DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                              DrivenTransformProperties::SizeDelta);
            // Both anchors sit on the parent's top-left corner, so the size delta is the cell's
            // full size and does not stretch with the parent.
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetSizeDelta(m_cellSize);
        }
        return;
    }
    const RectTransform* rect = GetRectTransform();
    // An empty group must stop here: with a count of 0 the clamps below would have an upper bound
    // under their lower one, which std::clamp does not allow.
    if (!rect || children.empty())
        return;
    auto count = static_cast<int>(children.size());
    Vector2 size = rect->Rect().Size();
    int columns = 1, rows = 1;
    switch (m_constraint)
    {
    case Constraint::FixedColumnCount:
        columns = ConstraintCount();
        rows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns) - 0.001f);
        break;
    case Constraint::FixedRowCount:
        rows = ConstraintCount();
        columns = CeilToInt(static_cast<float>(count) / static_cast<float>(rows) - 0.001f);
        break;
    case Constraint::Flexible:
        columns =
            Fitting(size.x - static_cast<float>(Padding().left + Padding().right), m_cellSize.x, m_spacing.x);
        rows =
            Fitting(size.y - static_cast<float>(Padding().top + Padding().bottom), m_cellSize.y, m_spacing.y);
        break;
    }
    bool horizontal = m_startAxis == Axis::Horizontal;
    // Cells per row when filling along rows, or per column when filling down columns. It divides
    // and takes remainders below, so it must not be 0.
    int perLine = std::max(horizontal ? columns : rows, 1);
    int lines = CeilToInt(static_cast<float>(count) / static_cast<float>(perLine));
    // Limits the grid to what the children can occupy, so alignment ignores empty cells: 2
    // children in a row with room for 5 use 2 columns.
    int usedColumns = horizontal ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    int usedRows = horizontal ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);
    Vector2 required(
        static_cast<float>(usedColumns) * m_cellSize.x + static_cast<float>(usedColumns - 1) * m_spacing.x,
        static_cast<float>(usedRows) * m_cellSize.y + static_cast<float>(usedRows - 1) * m_spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    int corner = static_cast<int>(m_startCorner);
    for (int i = 0; i < count; ++i)
    {
        // The remainder runs along the start axis and the quotient picks the line. With 3 per
        // line, child 5 lands in column 2, row 1 when horizontal, and in column 1, row 2 when
        // vertical.
        int column = horizontal ? i % perLine : i / perLine;
        int row = horizontal ? i / perLine : i % perLine;
        // An odd corner value mirrors the columns, and a value of 2 or 3 mirrors the rows. With 3
        // used columns, column 0 becomes 2, so filling starts from the opposite side.
        if (corner % 2 == 1)
            column = usedColumns - 1 - column;
        if (corner / 2 == 1)
            row = usedRows - 1 - row;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        // Steps by cell plus spacing from the aligned start: with a start of 10, cells of 100 and
        // spacing 10, column 2 begins at 230.
        SetChildAlongAxis(child, 0, start.x + (m_cellSize.x + m_spacing.x) * static_cast<float>(column),
                          m_cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (m_cellSize.y + m_spacing.y) * static_cast<float>(row),
                          m_cellSize.y);
    }
}

} // namespace Engine
