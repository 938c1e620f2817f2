#pragma once

#include "engine/math/Vector2Int.h"

#include <optional>
#include <string>

namespace Levels
{

/// Something wrong with a level file, said so that its author finds it: the file, the line and the cell.
struct LevelProblem
{
    std::string file;
    /// 0 when the problem has no line of its own (something missing).
    int line = 0;
    /// Column and row from the bottom-left cell, when a cell is concerned.
    std::optional<Engine::Vector2Int> cell;
    std::string message;

    /// "FILE:LINE: cell (C,R): MESSAGE", leaving out the parts it has not.
    std::string ToString() const;
};

} // namespace Levels
