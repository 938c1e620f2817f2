/*
 * Runs level texts through the reader and the checker and compares the problems they name with
 * exact messages. One playable level is the base: With changes a piece of it to spoil a single
 * thing, Messages collects the problems of both stages, and a parameterised test compares them for
 * each spoiled level. The base level has to stay free of problems, since its own would show up in
 * the cases built from it. Changing its lines or cells also moves the positions written in the
 * expected messages.
 */
#include "tools/levels/LevelChecker.h"

#include "tools/levels/LevelSourceReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Levels;

namespace
{

/// A playable 3x3 level: a start above a goal, two portals of index 1 and a blocker between two cells.
const char* const GOOD = R"(limit 2
grid
  Sn   .    O1e
  ns   .    .
  Gn   .    O1w
blocker 0.5 1 0.4 0.6
solution
  board left
  tile 0,1 left
)";

// Replaces the first place where from occurs and leaves later ones alone. from has to occur:
// otherwise find gives npos and replace throws std::out_of_range, so a case that no longer fits
// the base level can't pass unnoticed.
std::string With(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

std::vector<std::string> Messages(const std::string& text)
{
    std::vector<LevelProblem> problems;
    // The path is only a label for the messages; the level comes from text.
    LevelSource source = LevelSourceReader::Read(text, "Part_09/Level_042.txt", problems);
    std::vector<LevelProblem> checked = LevelChecker::Check(source);
    // The reader's problems stay in front of the checker's, and the expected lists rely on that
    // order.
    problems.insert(problems.end(), checked.begin(), checked.end());
    std::vector<std::string> messages;
    for (const LevelProblem& problem : problems)
        messages.push_back(problem.ToString());
    return messages;
}

// One spoiled level with the complete list of problems it must give, in order; an extra message
// fails the case as much as a missing one.
struct BadLevel
{
    // Becomes part of the test's name, so it may hold only letters and digits and must differ from
    // the other cases' names.
    const char* name;
    std::string text;
    std::vector<std::string> messages;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter, which
// keeps the level's whole text out of the output.
void PrintTo(const BadLevel& level, std::ostream* out)
{
    *out << level.name;
}

class LevelCheckerRefuses : public ::testing::TestWithParam<BadLevel>
{
};

TEST_P(LevelCheckerRefuses, NamingTheFileAndTheCell)
{
    EXPECT_THAT(Messages(GetParam().text), ::testing::ElementsAreArray(GetParam().messages));
}

// Has to equal the path that Messages gives the reader, as the messages begin with it.
const std::string FILE_NAME = "Part_09/Level_042.txt";

INSTANTIATE_TEST_SUITE_P(
    BadLevels, LevelCheckerRefuses,
    ::testing::Values(
        BadLevel{"NoStart",
                 With(GOOD, "Sn ", "n  "),
                 {FILE_NAME + ":2: no start tile (write S and the open side of its cup in a cell, as Sn)"}},
        BadLevel{"NoGoal",
                 With(GOOD, "Gn ", "ns "),
                 {FILE_NAME + ":2: no goal tile (write G and the open side of its cup in a cell, as Gn)"}},
        BadLevel{"ShortRow",
                 With(GOOD, "  ns   .    .\n", "  ns   .\n"),
                 {FILE_NAME +
                  ":4: cell (2,1): missing: the row has 2 cells and the grid 3 rows: the board is "
                  "square and writes every cell (. for an empty one)"}},
        BadLevel{"LongRow",
                 With(GOOD, "  ns   .    .\n", "  ns   .    .    .\n"),
                 {FILE_NAME + ":4: cell (3,1): one too many: the row has 4 cells and the grid 3 rows: the "
                              "board is square"}},
        BadLevel{
            "MissingRow",
            With(GOOD, "  ns   .    .\n", ""),
            {FILE_NAME + ":2: the grid has 2 rows: boards are 3 to 5 cells wide",
             FILE_NAME + ":3: cell (2,1): one too many: the row has 3 cells and the grid 2 rows: the board "
                         "is square",
             FILE_NAME + ":4: cell (2,0): one too many: the row has 3 cells and the grid 2 rows: the board "
                         "is square"}},
        BadLevel{"NoGrid",
                 "limit 2\nsolution\n  board left\n",
                 {FILE_NAME + ": no grid (write 'grid' and then one line of cells per row)",
                  FILE_NAME + ": no start tile (write S and the open side of its cup in a cell, as Sn)",
                  FILE_NAME + ": no goal tile (write G and the open side of its cup in a cell, as Gn)"}},
        BadLevel{"PortalUsedOnce",
                 With(GOOD, "O1w", "ns "),
                 {FILE_NAME +
                  ":3: cell (2,2): portal index 1 is used by 1 portals: each index pairs exactly two "
                  "portals"}},
        BadLevel{
            "PortalUsedThrice",
            With(GOOD, "  ns   .    .\n", "  ns   O1n  .\n"),
            {FILE_NAME + ":3: cell (2,2): portal index 1 is used by 3 portals: each index pairs exactly two "
                         "portals",
             FILE_NAME + ":4: cell (1,1): portal index 1 is used by 3 portals: each index pairs exactly two "
                         "portals",
             FILE_NAME + ":5: cell (2,0): portal index 1 is used by 3 portals: each index pairs exactly two "
                         "portals"}},
        BadLevel{"PortalIndexAboveSeven",
                 With(With(GOOD, "O1e", "O8e"), "O1w", "O8w"),
                 {FILE_NAME + ":3: cell (2,2): portal index 8 is outside 1..7",
                  FILE_NAME + ":5: cell (2,0): portal index 8 is outside 1..7"}},
        BadLevel{"PortalIndexZero",
                 With(With(GOOD, "O1e", "O0e"), "O1w", "O0w"),
                 {FILE_NAME + ":3: cell (2,2): portal index 0 is outside 1..7",
                  FILE_NAME + ":5: cell (2,0): portal index 0 is outside 1..7"}},
        BadLevel{"LimitZero",
                 With(With(GOOD, "limit 2", "limit 0"), "  board left\n", ""),
                 {FILE_NAME + ":1: the move limit 0 is below 1"}},
        BadLevel{"NoLimit",
                 With(GOOD, "limit 2\n", ""),
                 {FILE_NAME + ": no move limit (write 'limit N', N at least 1)"}},
        BadLevel{"BlockerNearABorder",
                 With(GOOD, "blocker 0.5 1 0.4 0.6", "blocker 0.57 1 0.2 0.6"),
                 {FILE_NAME +
                  ":6: cell (1,1): the blocker's left edge lies 0.03 from a cell border: keep blocker "
                  "edges at least 0.1 away from cell borders"}},
        BadLevel{"BlockerEndNearABorder",
                 With(GOOD, "blocker 0.5 1 0.4 0.6", "blocker 0.5 1 0.4 0.96"),
                 {FILE_NAME + ":6: cell (1,1): the blocker's bottom edge lies 0.02 from a cell border: keep "
                              "blocker edges at least 0.1 away from cell borders",
                  FILE_NAME +
                      ":6: cell (1,1): the blocker's top edge lies 0.02 from a cell border: keep blocker "
                      "edges at least 0.1 away from cell borders"}},
        BadLevel{"UnknownCell",
                 With(GOOD, "  ns   .    .\n", "  ns   Q    .\n"),
                 {FILE_NAME +
                  ":4: cell (1,1): 'Q' is no cell: write . for an empty cell, open sides (n e s w) for "
                  "pipes, S or G and the open side for a start or goal, O, the pair index and the exit "
                  "side for a portal, M or F and a side for a magnet or fan, B for a bomb, and * after "
                  "a tile to lock it"}},
        BadLevel{"NoSolution",
                 With(With(GOOD, "  board left\n", ""), "  tile 0,1 left\n", ""),
                 {FILE_NAME + ":7: no stored solution (run 'levels solve --write' on the file)"}},
        BadLevel{"TooManyBoardTurns",
                 With(GOOD, "  tile 0,1 left\n", "  board left\n  board right\n"),
                 {FILE_NAME + ":7: the solution turns the board 3 times, more than its limit of 2"}},
        BadLevel{"TurnOfAnEmptyCell",
                 With(GOOD, "tile 0,1 left", "tile 1,1 right"),
                 {FILE_NAME + ":9: cell (1,1): 'tile 1,1 right': the cell is empty"}}),
    [](const ::testing::TestParamInfo<BadLevel>& param) { return std::string(param.param.name); });

TEST(LevelChecker, TakesAPlayableLevel)
{
    // Guards the base of the cases above: if this fails, look here first, as their lists will be
    // off too.
    EXPECT_THAT(Messages(GOOD), ::testing::IsEmpty());
}

TEST(LevelChecker, NamesAFileThatCantBeRead)
{
    std::vector<LevelProblem> problems = LevelChecker::CheckFile("/nonexistent/Level_001.txt");
    // Asserted, because front needs an element to be there.
    ASSERT_EQ(problems.size(), 1u);
    // Only the beginning is compared, so the message may go on after it.
    EXPECT_THAT(problems.front().ToString(),
                ::testing::StartsWith("/nonexistent/Level_001.txt: the file can't be read"));
}

} // namespace
