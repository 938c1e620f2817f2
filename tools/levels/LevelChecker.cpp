/*
 * Checks a parsed level against the rules for a playable board and lists what breaks them.
 * CheckFile reads the file first and goes on to Check only when reading raised no problem. Check
 * runs one Inspection, whose steps each add to a shared list without stopping the later ones, so
 * an author sees the problems together. The list is sorted by line at the end. Coordinates are in
 * cell units with whole numbers at the cell centres, and rows count from the bottom.
 */
#include "tools/levels/LevelChecker.h"

#include "tools/levels/LevelSourceReader.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

namespace Levels
{
namespace
{

std::string Text(float value)
{
    // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// One pass over one source. Run moves the collected problems out, so an Inspection is used once.
class Inspection
{
public:
    explicit Inspection(const LevelSource& source) : m_source(source) {}

    std::vector<LevelProblem> Run()
    {
        Grid();
        Ends();
        Portals();
        Limit();
        for (const LevelBox& blocker : m_source.blockers)
            Blocker(blocker);
        for (const LevelBox& crate : m_source.crates)
            OnBoard(crate, "crate");
        Solution();
        // In the order of the file's lines, as an author reads them.
        std::ranges::stable_sort(m_problems, {}, &LevelProblem::line);
        // m_problems is a member, so without the move the return would copy it.
        return std::move(m_problems);
    }

private:
    void Problem(int line, std::string message)
    {
        m_problems.push_back({m_source.file, line, {}, std::move(message)});
    }
    void CellProblem(int line, int column, int row, std::string message)
    {
        m_problems.push_back({m_source.file, line, Engine::Vector2Int(column, row), std::move(message)});
    }
    int Size() const { return m_source.Size(); }

    void Grid()
    {
        int size = Size();
        // Without rows there is nothing to measure here. Ends still runs and adds its missing
        // start and goal.
        if (size == 0)
        {
            Problem(m_source.gridLine, "no grid (write 'grid' and then one line of cells per row)");
            return;
        }
        if (size < LevelChecker::MIN_SIZE || size > LevelChecker::MAX_SIZE)
            Problem(m_source.gridLine, "the grid has " + std::to_string(size) + " rows: boards are " +
                                           std::to_string(LevelChecker::MIN_SIZE) + " to " +
                                           std::to_string(LevelChecker::MAX_SIZE) + " cells wide");
        for (int index = 0; index < size; ++index)
        {
            const std::vector<LevelCell>& cells = m_source.rows[static_cast<std::size_t>(index)];
            // The file writes the top row first: in a grid of 4 rows, index 0 is row 3 and index 3
            // is row 0.
            int row = size - 1 - index;
            int count = static_cast<int>(cells.size());
            // An empty row has no cell to take a line from, so the grid's own line stands in.
            int line = cells.empty() ? m_source.gridLine : cells.front().line;
            std::string counts = "the row has " + std::to_string(count) + " cells and the grid " +
                                 std::to_string(size) + " rows: ";
            // The problem points at the first column that is wrong: with 4 rows, a row of 3 cells
            // is marked at column 3 and a row of 5 at column 4.
            if (count < size)
                CellProblem(line, count, row,
                            "missing: " + counts +
                                "the board is square and writes every cell (. for an empty one)");
            else if (count > size)
                CellProblem(line, size, row, "one too many: " + counts + "the board is square");
        }
    }

    void Ends()
    {
        bool start = false;
        bool goal = false;
        ForEachCell(
            [&](const LevelCell& cell, int, int)
            {
                start = start || cell.type == TileTypes::Start;
                goal = goal || cell.type == TileTypes::End;
            });
        if (!start)
            Problem(m_source.gridLine,
                    "no start tile (write S and the open side of its cup in a cell, as Sn)");
        if (!goal)
            Problem(m_source.gridLine,
                    "no goal tile (write G and the open side of its cup in a cell, as Gn)");
    }

    void Portals()
    {
        struct Use
        {
            const LevelCell* cell;
            int column;
            int row;
        };
        // How often an index is used is known only after the whole walk, so the uses are grouped
        // first. The stored pointers rely on the source staying unchanged meanwhile.
        std::map<int, std::vector<Use>> byIndex;
        ForEachCell(
            [&](const LevelCell& cell, int column, int row)
            {
                if (cell.type == TileTypes::Teleporter)
                    byIndex[cell.portalIndex].push_back({&cell, column, row});
            });
        for (const auto& [index, uses] : byIndex)
            for (const Use& use : uses)
            {
                // The range comes first, so an index of 9 used once gives one problem and not two.
                // Three portals sharing index 2 give three, one at each portal.
                if (index < 1 || index > LevelChecker::MAX_PORTAL_INDEX)
                    CellProblem(use.cell->line, use.column, use.row,
                                "portal index " + std::to_string(index) + " is outside 1.." +
                                    std::to_string(LevelChecker::MAX_PORTAL_INDEX));
                else if (uses.size() != 2)
                    CellProblem(use.cell->line, use.column, use.row,
                                "portal index " + std::to_string(index) + " is used by " +
                                    std::to_string(uses.size()) +
                                    " portals: each index pairs exactly two portals");
            }
    }

    void Limit()
    {
        // A missing limit has no line to name; its 0 sorts it ahead of problems with a positive
        // line.
        if (!m_source.limit)
            Problem(0, "no move limit (write 'limit N', N at least 1)");
        else if (*m_source.limit < 1)
            Problem(m_source.limitLine, "the move limit " + std::to_string(*m_source.limit) + " is below 1");
    }

    /// The cell holding a point in cell units.
    static Engine::Vector2Int CellAt(const Engine::Vector2& point)
    {
        // Rounding fits because a cell reaches half a unit to each side of its centre: x = 1.4
        // lies in column 1, x = 1.6 in column 2.
        return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
    }

    bool OnBoard(const LevelBox& box, const char* what)
    {
        // A board of 4 cells reaches from -0.5 to 3.5. Only the centre of the box is tested, not
        // its extent.
        float edge = static_cast<float>(Size()) - 0.5f;
        if (box.centre.x >= -0.5f && box.centre.x <= edge && box.centre.y >= -0.5f && box.centre.y <= edge)
            return true;
        Engine::Vector2Int cell = CellAt(box.centre);
        CellProblem(box.line, cell.x, cell.y,
                    std::string(what) + " at " + Text(box.centre.x) + " " + Text(box.centre.y) +
                        " lies outside the board");
        return false;
    }

    void Blocker(const LevelBox& blocker)
    {
        // A blocker off the board gets that one problem, and its edges are not measured.
        if (!OnBoard(blocker, "blocker"))
            return;
        Engine::Vector2Int cell = CellAt(blocker.centre);
        struct Edge
        {
            const char* name;
            float at;
        };
        const Edge edges[] = {{"left", blocker.centre.x - blocker.size.x * 0.5f},
                              {"right", blocker.centre.x + blocker.size.x * 0.5f},
                              {"bottom", blocker.centre.y - blocker.size.y * 0.5f},
                              {"top", blocker.centre.y + blocker.size.y * 0.5f}};
        // Each edge is compared with its nearest border. A blocker centred at x = 1 and 0.9 wide
        // has its right edge at 1.45; round(0.95) + 0.5 gives the border 1.5, and the distance
        // 0.05 is below the margin of 0.1.
        for (const Edge& edge : edges)
        {
            // Cell borders lie halfway between the whole numbers of the cell centres.
            float border = std::round(edge.at - 0.5f) + 0.5f;
            float distance = std::fabs(edge.at - border);
            // The small tolerance lets an edge placed exactly at the margin pass despite float
            // rounding.
            if (distance < LevelChecker::BORDER_MARGIN - 1e-4f)
                CellProblem(blocker.line, cell.x, cell.y,
                            std::string("the blocker's ") + edge.name + " edge lies " + Text(distance) +
                                " from a cell border: keep blocker edges at least " +
                                Text(LevelChecker::BORDER_MARGIN) + " away from cell borders");
        }
    }

    void Solution()
    {
        if (m_source.solution.empty())
        {
            Problem(m_source.solutionLine, "no stored solution (run 'levels solve --write' on the file)");
            return;
        }
        // The two lists run in parallel: solutionLines must hold a line for each action.
        for (std::size_t i = 0; i < m_source.solution.size(); ++i)
            Action(m_source.solution[i], m_source.solutionLines[i]);
        int turns = m_source.SolutionBoardTurns();
        // Using the limit up exactly is allowed. A missing limit was already reported by Limit,
        // and the test keeps it from being read here.
        if (m_source.limit && turns > *m_source.limit)
            Problem(m_source.solutionLine, "the solution turns the board " + std::to_string(turns) +
                                               " times, more than its limit of " +
                                               std::to_string(*m_source.limit));
    }

    // Judges a move against the grid as written, without replaying the moves before it. The chain
    // stops at the first fault, so a move gives at most one problem.
    void Action(const LevelAction& action, int line)
    {
        if (!action.HasCell())
            return;
        // The row is compared with the size before Cell is asked; a null from Cell also counts as
        // off the board.
        const LevelCell* cell = action.row < Size() ? m_source.Cell(action.column, action.row) : nullptr;
        std::string what = "'" + action.ToString() + "': ";
        if (!cell)
            CellProblem(line, action.column, action.row, what + "the cell lies outside the board");
        else if (action.kind == LevelAction::Kind::Bomb && cell->type != TileTypes::Bomb)
            CellProblem(line, action.column, action.row, what + "the cell holds no bomb");
        else if (action.kind != LevelAction::Kind::Bomb && cell->type == TileTypes::Empty)
            CellProblem(line, action.column, action.row, what + "the cell is empty");
        else if (action.kind != LevelAction::Kind::Bomb && cell->locked)
            CellProblem(line, action.column, action.row, what + "the tile is locked");
    }

    template <class F>
    void ForEachCell(F visit) const
    {
        // Walks from the bottom-left cell and skips places where Cell gives null, so a grid with
        // short rows can still be inspected.
        for (int row = 0; row < Size(); ++row)
            for (int column = 0; column < Size(); ++column)
                if (const LevelCell* cell = m_source.Cell(column, row))
                    visit(*cell, column, row);
    }

    // Held by reference, so the source must outlive the Inspection; Check builds and runs it
    // within one expression.
    const LevelSource& m_source;
    std::vector<LevelProblem> m_problems;
};

} // namespace

std::vector<LevelProblem> LevelChecker::Check(const LevelSource& source)
{
    return Inspection(source).Run();
}

std::vector<LevelProblem> LevelChecker::CheckFile(const std::string& path)
{
    std::vector<LevelProblem> problems;
    LevelSource source = LevelSourceReader::ReadFile(path, problems);
    // Problems from reading are returned alone, so the rules are not applied to a source that was
    // not read cleanly.
    if (!problems.empty())
        return problems;
    return Check(source);
}

} // namespace Levels
