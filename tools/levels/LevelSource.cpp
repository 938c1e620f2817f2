/*
 * Looks up cells of a read level by board position and counts the board turns in its stored
 * solution.
 */
#include "tools/levels/LevelSource.h"

#include <algorithm>

namespace Levels
{

const LevelCell* LevelSource::Cell(int column, int row) const
{
    // Rows are stored top first, so with 5 rows, row 0 is index 4.
    int index = Size() - 1 - row;
    if (row < 0 || index < 0 || column < 0)
        return nullptr;
    const std::vector<LevelCell>& cells = rows[static_cast<std::size_t>(index)];
    return column < static_cast<int>(cells.size()) ? &cells[static_cast<std::size_t>(column)] : nullptr;
}

int LevelSource::SolutionBoardTurns() const
{
    return static_cast<int>(
        std::ranges::count_if(solution, [](const LevelAction& action) { return action.IsBoardTurn(); }));
}

} // namespace Levels
