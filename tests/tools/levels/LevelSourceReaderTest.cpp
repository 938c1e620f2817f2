/*
 * Checks the text form of levels in both directions, from a single cell token up to a whole level
 * with its solution. The texts are passed in as strings and no file is opened; a name such as
 * "L.txt" only labels the problems. Cells and actions are read, written and read again, while
 * faulty input has to come back as an error text or as a problem with its line number. Coordinates
 * count columns from the left and rows from the bottom, although the text starts with the top row.
 */
#include "tools/levels/LevelSourceReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace Levels;

namespace
{

// One token and the cell it has to read as. The defaults let a plain cell leave out the lock, the
// portal index and the power.
struct CellCase
{
    const char* name;
    const char* token;
    TileTypes type;
    int degrees;
    bool locked = false;
    int portalIndex = 0;
    // 0 stands for a token without a power, since the test compares with value_or(0).
    float power = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CellCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const CellCase& cell, std::ostream* out)
{
    *out << cell.token;
}

class LevelCellTokens : public ::testing::TestWithParam<CellCase>
{
};

TEST_P(LevelCellTokens, ReadAsTheirKindAndAngleAndWriteBackTheSame)
{
    const CellCase& expected = GetParam();
    std::string error;
    std::optional<LevelCell> cell = LevelSourceReader::ParseCell(expected.token, error);
    ASSERT_TRUE(cell) << error;
    EXPECT_EQ(cell->type, expected.type);
    EXPECT_EQ(cell->degrees, expected.degrees);
    EXPECT_EQ(cell->locked, expected.locked);
    EXPECT_EQ(cell->portalIndex, expected.portalIndex);
    EXPECT_EQ(cell->power.value_or(0), expected.power);
    // The second reading is compared as a cell, not as text, because a cell has several spellings:
    // "nesw" and "wsen" are both a crossing at 0 degrees.
    std::optional<LevelCell> again = LevelSourceReader::ParseCell(LevelSourceReader::CellToken(*cell), error);
    ASSERT_TRUE(again) << LevelSourceReader::CellToken(*cell);
    EXPECT_EQ(again->type, cell->type);
    EXPECT_EQ(again->degrees, cell->degrees);
}

// Pipe walls at 0 degrees: a pipe runs up and down, a dead end opens up, a corner down and right, a T
// down and both ways; degrees turn counter-clockwise. Pieces point their x axis east at 0 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cells, LevelCellTokens,
    ::testing::Values(
        CellCase{"Empty", ".", TileTypes::Empty, 0}, CellCase{"UpDown", "ns", TileTypes::Pipe, 0},
        CellCase{"Across", "we", TileTypes::Pipe, 90}, CellCase{"DeadEndUp", "n", TileTypes::PipeEnd, 0},
        CellCase{"DeadEndRight", "e", TileTypes::PipeEnd, 270},
        CellCase{"CornerDownRight", "se", TileTypes::Corner, 0},
        CellCase{"CornerUpRight", "ne", TileTypes::Corner, 90},
        CellCase{"CornerUpLeft", "nw", TileTypes::Corner, 180}, CellCase{"TNoTop", "esw", TileTypes::T, 0},
        CellCase{"TNoLeft", "nes", TileTypes::T, 90}, CellCase{"Crossing", "nesw", TileTypes::X, 0},
        CellCase{"LockedCrossing", "wsen*", TileTypes::X, 0, true},
        CellCase{"StartUp", "Sn", TileTypes::Start, 0}, CellCase{"GoalLeft", "Gw", TileTypes::End, 90},
        CellCase{"GoalDown", "Gs", TileTypes::End, 180},
        CellCase{"PortalEast", "O3e", TileTypes::Teleporter, 0, false, 3},
        CellCase{"PortalNorth", "O12n", TileTypes::Teleporter, 90, false, 12},
        CellCase{"MagnetWest", "Mw", TileTypes::Magnet, 180},
        CellCase{"FanSouthStrong", "Fs:12.5", TileTypes::Vent, 270, false, 0, 12.5f},
        CellCase{"LockedBomb", "B:4*", TileTypes::Bomb, 0, true, 0, 4}),
    [](const ::testing::TestParamInfo<CellCase>& param) { return std::string(param.param.name); });

TEST(LevelSourceReader, RefusesTokensThatWriteNoCell)
{
    // Near misses of valid tokens: "nn" names a side twice, "O1" has an index but no direction,
    // "F:2" a power but no direction, "Fn:x" a power that is no number, and ".*" locks an empty
    // cell.
    for (const char* token : {"", "x", "nn", "Sq", "S", "Onw", "O1", "Mq", "F:2", "B:", "Fn:x", ".*"})
    {
        // Fresh for each token, so a message left by an earlier one can't satisfy the check.
        std::string error;
        EXPECT_FALSE(LevelSourceReader::ParseCell(token, error)) << token;
        EXPECT_FALSE(error.empty()) << token;
    }
}

TEST(LevelSourceReader, ReadsEveryLineOfALevel)
{
    std::vector<LevelProblem> problems;
    LevelSource source = LevelSourceReader::Read(R"(# a comment
limit 3   # three turns
grid
  Sn  .   .
  ns  B   .
  Gn  .   O1e*

blocker 0.5 1 0.4 0.6
crate 2 2 0.4 0.3
solution
  board left
  tile 0, 1 right   # with blanks
  bomb 1,1
)",
                                                 "Level.txt", problems);
    EXPECT_THAT(problems, ::testing::IsEmpty());
    EXPECT_EQ(source.limit, 3);
    EXPECT_EQ(source.Size(), 3);
    EXPECT_EQ(source.Cell(0, 2)->type, TileTypes::Start);
    EXPECT_EQ(source.Cell(0, 0)->type, TileTypes::End);
    EXPECT_EQ(source.Cell(0, 0)->line, 6);
    EXPECT_TRUE(source.Cell(2, 0)->locked);
    // Column 3 is the first one outside a board of size 3, and asking for it gives null.
    EXPECT_EQ(source.Cell(3, 0), nullptr);
    ASSERT_EQ(source.blockers.size(), 1u);
    EXPECT_EQ(source.blockers.front().centre, Engine::Vector2(0.5f, 1));
    ASSERT_EQ(source.crates.size(), 1u);
    EXPECT_EQ(source.crates.front().size, Engine::Vector2(0.4f, 0.3f));
    EXPECT_THAT(source.solution,
                ::testing::ElementsAre(LevelAction::Board(true), LevelAction::Tile(0, 1, false),
                                       LevelAction::BombAt(1, 1)));
    EXPECT_THAT(source.solutionLines, ::testing::ElementsAre(11, 12, 13));
    // Of the three actions only "board left" turns the board; the tile and the bomb don't count.
    EXPECT_EQ(source.SolutionBoardTurns(), 1);
}

TEST(LevelSourceReader, ReportsLinesItCantRead)
{
    std::vector<LevelProblem> problems;
    LevelSourceReader::Read("limit two\nshape round\nblocker 1 1 0\nsolution\n  board up\n", "L.txt",
                            problems);
    std::vector<std::string> messages;
    for (const LevelProblem& problem : problems)
        messages.push_back(problem.ToString());
    EXPECT_THAT(
        messages,
        ::testing::ElementsAre(
            "L.txt:1: the move limit is no whole number (write 'limit N')",
            "L.txt:2: 'shape' starts no level line (lines are limit, grid, blocker, crate and solution)",
            "L.txt:3: write 'blocker X Y WIDTH HEIGHT' in cell units, the sizes above 0",
            "L.txt:5: 'board ...' is no action (write board left, board right, tile C,R left, tile C,R "
            "right or bomb C,R)"));
}

TEST(LevelSourceReader, ReplacesTheSolutionAndKeepsTheRest)
{
    const std::vector<LevelAction> actions = {LevelAction::Board(false), LevelAction::Tile(2, 1, true)};
    // Only the action lines are exchanged. The comment before the section, and the blank line and
    // comment after it, stay as they were.
    EXPECT_EQ(
        LevelSourceReader::ReplaceSolution("limit 2\n# keep\nsolution\n  board left\n\n# after\n", actions),
        "limit 2\n# keep\nsolution\n  board right\n  tile 2,1 left\n\n# after\n");
    // A text without a solution gets the section at its end, set off by a blank line.
    EXPECT_EQ(LevelSourceReader::ReplaceSolution("limit 2\ngrid\n  Sn\n", actions),
              "limit 2\ngrid\n  Sn\n\nsolution\n  board right\n  tile 2,1 left\n");
}

TEST(LevelAction, ReadsWhatItWrites)
{
    // The tile actions use unequal coordinates, so a swap of column and row would show.
    for (const LevelAction& action :
         {LevelAction::Board(true), LevelAction::Board(false), LevelAction::Tile(4, 0, true),
          LevelAction::Tile(0, 3, false), LevelAction::BombAt(2, 2)})
        EXPECT_EQ(LevelAction::Parse(action.ToString()), action) << action.ToString();
    for (const char* text :
         {"board", "board up", "tile 1 left", "tile a,b left", "tile -1,2 left", "bomb 1,2 left"})
        EXPECT_FALSE(LevelAction::Parse(text)) << text;
}

} // namespace
