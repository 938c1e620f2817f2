#pragma once

#include "engine/math/Vector2Int.h"

namespace Engine
{
class GridLayoutGroup;
}

namespace Zemu::Extensions
{

/// Column and row counts of grid layouts and moving a selection through their cells. A grid counts its
/// active children (own active flag) and is filled row by row.
struct LayoutExtensions
{
    /// Fixed row count: active children / rows, rounded up; fixed column count: the count; flexible: the
    /// columns that fit strictly (a cell that fills the remaining width exactly doesn't count), 0 when
    /// the padding leaves no width, -1 when the cell width is 0 or less or a column takes no width (the
    /// spacing makes up for the cell).
    static int GetColumnAmount(const Engine::GridLayoutGroup& grid);
    /// Fixed row count: the count; else active children / columns, rounded up; 0 when the grid has no
    /// columns.
    static int GetRowAmount(const Engine::GridLayoutGroup& grid);
    /// The index of the cell reached from start by movement (positive x goes right, positive y up, whatever
    /// the start corner), wrapping around the rows and columns or stopping at the edges. A grid without
    /// columns or rows leaves start unchanged.
    static int MoveIndex(const Engine::GridLayoutGroup& grid, int start, const Engine::Vector2Int& movement,
                         bool isWrapping);
};

} // namespace Zemu::Extensions
