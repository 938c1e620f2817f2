#pragma once

#include "tools/levels/LevelProblem.h"
#include "tools/levels/LevelSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Levels
{

/// Reads the text of a level file. Lines (a # starts a comment):
///   limit N                   the board turns allowed
///   grid                      then one line per row, top row first, cells apart by blanks, up to a blank
///   line blocker X Y WIDTH HEIGHT  a box that stops the tiles under its edges from turning (cell units)
///   crate X Y WIDTH HEIGHT    a loose box
///   solution                  then one action per line: board left|right, tile C,R left|right, bomb C,R
/// Cells: "." empty; pipes by their open sides, any of n e s w ("ns", "se", "esw", "nesw", "n" for a dead
/// end); S and G with the open side of the start's or goal's cup ("Sn", "Gw"); O, the pair index and the
/// exit side for a portal ("O1e"); M and F with the side a magnet pulls from or a fan blows to ("Mw",
/// "Fn"); B a bomb. ":P" after a fan, magnet or bomb gives its power; a trailing "*" locks the tile.
class LevelSourceReader
{
public:
    /// The level in text, named file in messages; what can't be read is added to problems.
    static LevelSource Read(std::string_view text, const std::string& file,
                            std::vector<LevelProblem>& problems);
    /// The level in the file at path; a file that can't be read is a problem.
    static LevelSource ReadFile(const std::string& path, std::vector<LevelProblem>& problems);

    /// The cell a token writes, or none with the reason in error.
    static std::optional<LevelCell> ParseCell(std::string_view token, std::string& error);
    /// The token that writes cell (the reverse of ParseCell).
    static std::string CellToken(const LevelCell& cell);
    /// The level text with its solution section holding actions instead (added at the end when it has
    /// none); everything else stays as written.
    static std::string ReplaceSolution(std::string_view text, const std::vector<LevelAction>& actions);
};

} // namespace Levels
