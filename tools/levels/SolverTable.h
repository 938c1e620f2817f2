#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Levels
{

/// The solver's findings for every shipped level, kept in a Markdown file next to the level templates and
/// committed with the levels: a row per level and a summary per part. A row counts for a level only while
/// the level file's text hashes to the row's source hash, so the builder solves only changed levels.
class SolverTable
{
public:
    /// Bumped whenever the game's physics or the search change what a level's solution is.
    static constexpr int SOLVER_VERSION = 2;

    struct Row
    {
        /// "Part_01/Level_001".
        std::string level;
        int limit = 0;
        /// Actions of the shortest solution, and its board turns.
        int leastActions = 0;
        int boardTurns = 0;
        int storedActions = 0;
        int storedBoardTurns = 0;
        /// SourceHash of the level file's text.
        std::string hash;
    };

    /// The hash of a level file's text (and the solver version), as hexadecimal digits.
    static std::string SourceHash(std::string_view text);

    /// The rows of a table's text; lines that are no rows are passed over.
    static SolverTable Parse(std::string_view text);
    /// The table's text: the rows in game order and a summary of every part.
    std::string ToString() const;

    /// The row of a level whose file hashes to hash, or none.
    const Row* Current(const std::string& level, const std::string& hash) const;
    void Set(Row row);
    const std::map<std::string, Row>& Rows() const { return m_rows; }

    /// Per part (from its first level's name): average least actions and single-action levels.
    struct PartSummary
    {
        std::string part;
        int levels = 0;
        double averageLeastActions = 0;
        int singleActionLevels = 0;
    };
    std::vector<PartSummary> Summary() const;

private:
    std::map<std::string, Row> m_rows;
};

} // namespace Levels
