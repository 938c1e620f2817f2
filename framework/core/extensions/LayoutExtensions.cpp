/*
 * Counts the columns and rows of a grid layout and turns a directional move into a new child
 * index. The column count comes first: it is fixed, derived from the active children, or measured
 * from the grid's own rectangle. The row count is built on it unless the rows are fixed, and
 * MoveIndex needs both to split an index into row and column and join it again. Nothing is cached,
 * so each call reads the grid as it stands.
 */
#include "framework/core/extensions/LayoutExtensions.h"

#include "framework/core/extensions/TransformExtensions.h"
#include "framework/core/math/ZemuMath.h"

#include "engine/math/Mathf.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Zemu::Extensions
{
namespace
{

using Engine::GridLayoutGroup;
using Zemu::Helpers::ZemuMath;

int ActiveChildren(const GridLayoutGroup& grid)
{
    // A grid without a transform counts as empty.
    return grid.GetTransform() ? TransformExtensions::GetActiveChildCount(*grid.GetTransform()) : 0;
}

/// count / by in floats, rounded up.
int CeilDivide(int count, int by)
{
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(by)));
}

/// The columns of a flexible grid that fit its own rectangle strictly.
int FlexibleColumns(const GridLayoutGroup& grid)
{
    float cell = grid.CellSize().x;
    float spacing = grid.Spacing().x;
    // The -1 makes GetRowAmount give 0 and MoveIndex return its start index.
    if (cell <= 0.0f)
        return -1;
    const Engine::RectTransform* rectTransform = grid.GetRectTransform();
    float remaining = rectTransform ? rectTransform->Rect().width : 0.0f;
    remaining =
        remaining - static_cast<float>(grid.Padding().left) - static_cast<float>(grid.Padding().right);
    int count = 0;
    // Lays cells down until the width is used up. Width 100, cell 30, spacing 5: 70 is left (count
    // 1), then 65, 35 (count 2), 30, 0. The third cell leaves exactly 0, so the result is 2.
    while (remaining > 0.0f)
    {
        float before = remaining;
        remaining -= cell;
        if (remaining > 0.0f)
            ++count;
        remaining -= spacing;
        // A column that takes no width (a spacing eating the cell) would never end the count.
        if (remaining >= before)
            return -1;
    }
    return count;
}

} // namespace

int LayoutExtensions::GetColumnAmount(const GridLayoutGroup& grid)
{
    switch (grid.GetConstraint())
    {
    case GridLayoutGroup::Constraint::FixedRowCount:
        // Ten children in 3 fixed rows give ceil(3.33) = 4 columns.
        return CeilDivide(ActiveChildren(grid), grid.ConstraintCount());
    case GridLayoutGroup::Constraint::FixedColumnCount:
        return grid.ConstraintCount();
    case GridLayoutGroup::Constraint::Flexible:
        break;
    }
    // Flexible grids, and any constraint not listed above, are measured.
    return FlexibleColumns(grid);
}

int LayoutExtensions::GetRowAmount(const GridLayoutGroup& grid)
{
    if (grid.GetConstraint() == GridLayoutGroup::Constraint::FixedRowCount)
        return grid.ConstraintCount();
    // Columns of 0 or -1 must not reach the division, so they end as 0 rows.
    int columns = GetColumnAmount(grid);
    return columns > 0 ? CeilDivide(ActiveChildren(grid), columns) : 0;
}

int LayoutExtensions::MoveIndex(const GridLayoutGroup& grid, int start, const Engine::Vector2Int& movement,
                                bool isWrapping)
{
    if (movement.x == 0 && movement.y == 0)
        return start;
    int columns = GetColumnAmount(grid);
    int rows = GetRowAmount(grid);
    // An empty grid also stops here, as its derived count is 0; the divisions and modulos below
    // need columns above 0.
    if (columns <= 0 || rows <= 0)
        return start;
    int count = ActiveChildren(grid);
    // Indices run row by row: in 4 columns, index 6 is row 1, column 2.
    int startRow = start / columns;
    int startColumn = start - startRow * columns;
    // A remainder of 0 means the last row is full: 10 children in 4 columns leave 2 in it, 8 leave
    // 4.
    int lastRowLength = count % columns == 0 ? columns : count % columns;
    int rowLength = startRow == rows - 1 ? lastRowLength : columns;

    GridLayoutGroup::Corner corner = grid.StartCorner();
    // Columns are numbered from the start corner. When that is on the right, a move to the right
    // lowers the column number; likewise a move up lowers the row number when the grid starts at
    // the top.
    bool fromRight =
        corner == GridLayoutGroup::Corner::UpperRight || corner == GridLayoutGroup::Corner::LowerRight;
    bool fromTop =
        corner == GridLayoutGroup::Corner::UpperLeft || corner == GridLayoutGroup::Corner::UpperRight;
    int x = startColumn + (fromRight ? -movement.x : movement.x);
    int y = startRow + (fromTop ? -movement.y : movement.y);

    // Columns past the end of the last row are one row shorter: with 10 children in 4 columns,
    // columns 0 and 1 have 3 rows, columns 2 and 3 have 2.
    auto rowsHere = [&](int column) { return column < lastRowLength ? rows : rows - 1; };
    if (isWrapping)
    {
        // The column has to be settled first, within the start row's length, because the number of
        // rows to wrap through depends on it.
        int column = ZemuMath::TrueModulo(x, rowLength);
        return column + columns * ZemuMath::TrueModulo(y, rowsHere(column));
    }
    int column = Engine::Mathf::Clamp(x, 0, rowLength - 1);
    // Stops at the last filled row of this column. With 10 children in 4 columns, moving down from
    // index 7 asks for row 2, gets row 1 and stays at 7. The inner max keeps the row from going
    // below 0.
    int row = y < 0 ? 0 : std::min(y, std::max(rowsHere(column) - 1, 0));
    return column + columns * row;
}

} // namespace Zemu::Extensions
