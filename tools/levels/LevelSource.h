#pragma once

#include "engine/math/Vector2.h"
#include "game/board/TileTypes.h"
#include "tools/levels/LevelAction.h"

#include <optional>
#include <string>
#include <vector>

namespace Levels
{

/// One cell of a level file's grid.
struct LevelCell
{
    TileTypes type = TileTypes::Empty;
    /// Counter-clockwise, a multiple of 90.
    int degrees = 0;
    bool locked = false;
    /// A portal's pair index.
    int portalIndex = 0;
    /// A fan's or magnet's power or a bomb's force; none for the piece's usual one.
    std::optional<float> power;
    /// The cell as written.
    std::string token;
    int line = 0;
};

/// A box on the board (a blocker or a loose crate), in cell units: its centre at (column, row), the cell
/// centres being whole numbers.
struct LevelBox
{
    Engine::Vector2 centre;
    Engine::Vector2 size;
    int line = 0;
};

/// What a level file says: its move limit, its grid of cells, its blockers and loose crates and the
/// stored solution.
struct LevelSource
{
    /// The file as named to the reader (messages name it so).
    std::string file;
    std::optional<int> limit;
    int limitLine = 0;
    /// The grid's rows as written, top row first; rows may be short or long in a broken file.
    std::vector<std::vector<LevelCell>> rows;
    int gridLine = 0;
    std::vector<LevelBox> blockers;
    std::vector<LevelBox> crates;
    std::vector<LevelAction> solution;
    std::vector<int> solutionLines;
    int solutionLine = 0;

    /// Rows of the grid: the board's side.
    int Size() const { return static_cast<int>(rows.size()); }
    /// The cell at column and row from the bottom-left cell, or null outside the written grid.
    const LevelCell* Cell(int column, int row) const;
    /// Board turns the stored solution makes.
    int SolutionBoardTurns() const;
};

} // namespace Levels
