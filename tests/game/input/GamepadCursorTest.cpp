/*
 * Drives the gamepad cursor with a virtual SDL controller on a small board and checks where it
 * ends up, which tiles it turns and when it hides. Most tests go through CursorOnBoard, which
 * loads a board, plugs the pad in and makes the cursor; Stick or a button change followed by
 * Frames then delivers the input. Results are read as a cell index and as a world position, so a
 * cursor that counts correctly but is drawn in the wrong place still fails. Two parameterized
 * suites cover steps at the board's edges and the cell mapping of a board turn.
 */
#include "game/input/GamepadCursor.h"

#include "engine/diagnostics/LogCapture.h"
#include "game/board/GridTile.h"
#include "game/board/LevelGrid.h"

#include "game/input/GamepadFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

using Engine::IsNear;
using Engine::Vector2;
using Support::LevelTemplateBuilder;

constexpr int SIZE = 4;

class GamepadCursorTest : public Support::GamepadFixture
{
protected:
    /// A 4 x 4 board with its Start tile at the cell and pipes elsewhere, a plugged-in controller and a
    /// cursor on it.
    GamepadCursor* CursorOnBoard(int column, int row)
    {
        // The order matters: the board must be the current level before the cursor is made,
        // because a cursor made without one stays hidden at index -1.
        LevelTemplateBuilder builder(SIZE);
        for (int c = 0; c < SIZE; ++c)
            for (int r = 0; r < SIZE; ++r)
                builder.Tile(c, r, TileTypes::Pipe);
        builder.Start(column, row);
        // This copy keeps the cell positions at hand after loading, for Cell and for the tests
        // that compare with the unturned board.
        cells = builder;
        Load(builder);
        PlugIn();
        return MakeCursor();
    }
    /// The world centre of a cell of the unturned board.
    Engine::Vector3 Cell(int column, int row) const
    {
        // The board's transform is applied here, so the result follows its current scale and
        // rotation. Tests that want the plain layout read CellPosition directly.
        return Level()->GetTransform()->TransformPoint(Engine::Vector3(cells->CellPosition(column, row)));
    }
    // Cells are numbered along a row first, from the bottom left: (2, 1) is 2 + 4 * 1 = 6, and the
    // last cell (3, 3) is 15.
    static int Index(int column, int row) { return column + SIZE * row; }
    /// Holds the stick at (x, y) (fractions; up is +y) for one frame.
    void Stick(float x, float y)
    {
        pad->SetAxisFraction(SDL_CONTROLLER_AXIS_LEFTX, x);
        // SDL reports a stick pushed down as positive, so y is negated to let the callers use up
        // as +y.
        pad->SetAxisFraction(SDL_CONTROLLER_AXIS_LEFTY, -y);
        Frames(1);
    }

    std::optional<LevelTemplateBuilder> cells;
};

TEST_F(GamepadCursorTest, SitsOnTheFirstStartTileOfTheCurrentBoard)
{
    GamepadCursor* cursor = CursorOnBoard(2, 1);
    EXPECT_EQ(cursor->GetSceneObject()->Name(), "Gamepad Cursor");
    EXPECT_EQ(cursor->GetSceneObject()->Parent(), Level()->GetSceneObject());
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(2, 1));
    EXPECT_EQ(cursor->LevelSize(), SIZE);
    EXPECT_THAT(cursor->GetTransform()->Position(), IsNear(Cell(2, 1)));
}

// One push of the stick for a single frame: the start cell, the stick fractions and the cell
// expected afterwards. Equal start and target cells mean that the push must not move the cursor.
struct MoveCase
{
    const char* name;
    int column;
    int row;
    Vector2 stick;
    int toColumn;
    int toRow;
};

class GamepadCursorMoves : public GamepadCursorTest, public testing::WithParamInterface<MoveCase>
{
};

TEST_P(GamepadCursorMoves, StepsOneCellUnlessAtTheEdge)
{
    const MoveCase& move = GetParam();
    GamepadCursor* cursor = CursorOnBoard(move.column, move.row);
    Stick(move.stick.x, move.stick.y);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(move.toColumn, move.toRow));
    EXPECT_THAT(cursor->GetTransform()->Position(), IsNear(Cell(move.toColumn, move.toRow)));
}

// The edge cases guard against stepping by bare index. From index 3, one to the right would be 4,
// which is cell (0, 1) in the next row; from index 12, one up would be 16, past the last index 15.
// In the corner (3, 3) the push right is blocked, but the push down still leads to (3, 2), so each
// direction is judged separately.
INSTANTIATE_TEST_SUITE_P(
    FourByFour, GamepadCursorMoves,
    testing::Values(MoveCase{"RightInside", 1, 1, {1, 0}, 2, 1}, MoveCase{"LeftInside", 2, 2, {-1, 0}, 1, 2},
                    MoveCase{"UpInside", 3, 0, {0, 1}, 3, 1}, MoveCase{"DownInside", 0, 3, {0, -1}, 0, 2},
                    MoveCase{"DiagonalMovesBothWays", 1, 1, {0.7f, 0.7f}, 2, 2},
                    MoveCase{"NotRightFromIndex3", 3, 0, {1, 0}, 3, 0},
                    MoveCase{"NotUpFromIndex12", 0, 3, {0, 1}, 0, 3},
                    MoveCase{"NotLeftFromTheLeftColumn", 0, 2, {-1, 0}, 0, 2},
                    MoveCase{"NotDownFromTheBottomRow", 2, 0, {0, -1}, 2, 0},
                    MoveCase{"OnlyTheFreeWayOfACorner", 3, 3, {1, -1}, 3, 2},
                    MoveCase{"NotInsideTheDeadZone", 1, 1, {0.1f, 0}, 1, 1}),
    [](const testing::TestParamInfo<MoveCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(GamepadCursorTest, PausesAfterEachStepUntilTheStickRests)
{
    GamepadCursor* cursor = CursorOnBoard(0, 0);
    Stick(1, 0);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(1, 0));
    // Both waits are measured from the first step: this one ends two frames before the pause is
    // over, the next one two frames after it. Only one more step fits in, so the cursor must be at
    // column 2 and not further.
    GameSeconds(MOVEMENT_TIMEOUT - 2 * FRAME);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(1, 0)) << "held within the pause";
    GameSeconds(4 * FRAME);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(2, 0)) << "held past the pause";

    // The step to column 2 was only a few frames ago, so its pause would still block the push up.
    // One frame at rest lifts it.
    Stick(0, 0);
    Stick(0, 1);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(2, 1)) << "a resting stick ends the pause";
}

TEST_F(GamepadCursorTest, TheDPadMovesWhileTheStickRests)
{
    GamepadCursor* cursor = CursorOnBoard(1, 1);
    pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frames(1);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(1, 2));
    pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Frames(1);
    // Both inputs are given in the same frame and disagree. From (1, 2) the d-pad would lead to
    // (0, 2) and the stick to (2, 2).
    pad->SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad->SetAxisFraction(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Frames(1);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(2, 2)) << "the stick wins over the d-pad";
}

TEST_F(GamepadCursorTest, ATurnsTheTileUnderItClockwiseAndXCounterClockwise)
{
    GamepadCursor* cursor = CursorOnBoard(0, 0);
    // Moves off the Start tile onto a pipe. The resting frame after it ends the pause, so the push
    // right that comes with A below could move the cursor if the press did not take precedence.
    Stick(1, 0);
    Stick(0, 0);
    GridTile* tile = TileAt(1, 0);
    pad->SetButton(SDL_CONTROLLER_BUTTON_A, true);
    pad->SetAxisFraction(SDL_CONTROLLER_AXIS_LEFTX, 1.0f);
    Frames(1);
    // Clockwise lowers the angle: 0 - 90 is stored as 270. The X press later adds 90, giving 360,
    // which is stored as 0.
    EXPECT_EQ(tile->TargetRotation(), 270.0f);
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(1, 0)) << "a press does nothing else in its frame";
    pad->SetButton(SDL_CONTROLLER_BUTTON_A, false);
    pad->SetAxis(SDL_CONTROLLER_AXIS_LEFTX, Sint16{0});
    Steps(30);

    pad->SetButton(SDL_CONTROLLER_BUTTON_X, true);
    Frames(1);
    EXPECT_EQ(tile->TargetRotation(), 0.0f);
    // The tile where the cursor started is untouched, so the presses acted only on the tile it had
    // moved to.
    EXPECT_EQ(TileAt(0, 0)->TargetRotation(), 0.0f);
}

// One board turn: the cursor's cell before it, the direction, and the cell it must be counted at
// afterwards.
struct TurnCase
{
    const char* name;
    int column;
    int row;
    bool left;
    int toColumn;
    int toRow;
};

class GamepadCursorTurns : public GamepadCursorTest, public testing::WithParamInterface<TurnCase>
{
};

TEST_P(GamepadCursorTurns, FollowsTheBoardsTurnToTheCellItIsCarriedTo)
{
    const TurnCase& turn = GetParam();
    GamepadCursor* cursor = CursorOnBoard(turn.column, turn.row);
    turn.left ? Level()->RotateLeft() : Level()->RotateRight();
    // The index changes with the call itself, before the turn has run. The position is compared
    // only after enough steps for the turn to finish.
    EXPECT_EQ(cursor->CurrentPositionIndex(), Index(turn.toColumn, turn.toRow));
    Steps(31);
    ASSERT_FALSE(Level()->IsRotating());
    // The turned board carries the cursor to where the unturned board had that cell.
    Engine::Vector3 unturned(cells->CellPosition(turn.toColumn, turn.toRow));
    // Cell would apply the board's new rotation on top, so the plain layout position is used. The
    // wider tolerance allows for rounding in the rotation.
    EXPECT_THAT(cursor->GetTransform()->Position(), IsNear(unturned, 1e-4f));
}

// On this board a left turn takes (c, r) to (3 - r, c), and a right turn takes it to (r, 3 - c).
// So (1, 2) goes to (1, 1) or (2, 2).
INSTANTIATE_TEST_SUITE_P(FourByFour, GamepadCursorTurns,
                         testing::Values(TurnCase{"LeftFromBottomLeft", 0, 0, true, 3, 0},
                                         TurnCase{"RightFromBottomLeft", 0, 0, false, 0, 3},
                                         TurnCase{"LeftFromInside", 1, 2, true, 1, 1},
                                         TurnCase{"RightFromInside", 1, 2, false, 2, 2}),
                         [](const testing::TestParamInfo<TurnCase>& testCase)
                         { return std::string(testCase.param.name); });

TEST_F(GamepadCursorTest, StandsStillWhileTheBoardTurns)
{
    GamepadCursor* cursor = CursorOnBoard(1, 1);
    Level()->RotateLeft();
    // Read after RotateLeft, because that call already renumbers the cursor's cell; only a change
    // caused by the stick should fail the test.
    int turned = cursor->CurrentPositionIndex();
    Stick(1, 0);
    EXPECT_EQ(cursor->CurrentPositionIndex(), turned);
}

TEST_F(GamepadCursorTest, HidesWhenTheGamepadIsUnplugged)
{
    GamepadCursor* cursor = CursorOnBoard(1, 1);
    Frames(2);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveSelf());
    Unplug();
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
}

TEST_F(GamepadCursorTest, StepsByTheCellsOfAShrunkenBoard)
{
    GamepadCursor* cursor = CursorOnBoard(0, 0);
    Level()->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    // The cursor was made at full scale, so it is placed again after the board shrinks and before
    // the step is taken.
    cursor->PositionAtStartTile();
    Stick(1, 1);
    EXPECT_THAT(cursor->GetTransform()->Position(), IsNear(Cell(1, 1)));
    // Confirms that Cell itself reports halved positions, so the comparison above really is
    // against the small board.
    EXPECT_THAT(Cell(1, 1), IsNear(Engine::Vector3(cells->CellPosition(1, 1)) * 0.5f));
}

TEST_F(GamepadCursorTest, TheGridSizeIsTheWholePartOfTheRootOfTheTileCount)
{
    // Ten tiles, the first of them a Start tile.
    Engine::SceneObject* board = Engine::SceneObject::Create("Board");
    Engine::SceneObject* tiles = Engine::SceneObject::Create("Tiles", board);
    for (int i = 0; i < 10; ++i)
    {
        auto* tile = Engine::SceneObject::Create("Tile", tiles)->AddComponent<GridTile>();
        StoredFields::SetField(tile, "_type", i == 0 ? TileTypes::Start : TileTypes::Pipe);
    }
    // The level is set by hand, since the board builder makes only square boards here. The root of
    // 10 is about 3.16, so the size must come out as 3.
    controller->CurrentLevel = board->AddComponent<LevelGrid>();
    PlugIn();
    GamepadCursor* cursor = MakeCursor();
    EXPECT_EQ(cursor->LevelSize(), 3);
    EXPECT_EQ(cursor->CurrentPositionIndex(), 0);
}

TEST_F(GamepadCursorTest, StaysHiddenWithoutACurrentLevel)
{
    // The pad is plugged in so that a missing gamepad cannot be the reason for the hidden cursor.
    // The log capture must exist before the cursor is made, as the warning comes while it is being
    // made.
    PlugIn();
    Engine::LogCapture log;
    GamepadCursor* cursor = MakeCursor();
    EXPECT_THAT(
        log.Messages(Engine::LogLevel::Warning),
        testing::ElementsAre("The gamepad cursor was made without a current level; it stays hidden."));
    EXPECT_EQ(cursor->CurrentPositionIndex(), -1);
    Frames(1);
    EXPECT_FALSE(cursor->GetSceneObject()->ActiveSelf());
}

} // namespace
