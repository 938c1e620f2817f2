/*
 * Turns a 3x3 board in quarter turns, one step at a time, and checks its angle, its target and the
 * events it raises. The fixture subscribes to both rotation events right after loading, so starts
 * collects the direction of accepted turns and ends the frame count at which each turn finished.
 * RotateLeft and RotateRight only begin a turn; the angle moves in the steps that follow, and a
 * full turn needs 31 of them. A second, parameterised fixture checks how the screen's shape scales
 * the board.
 */
#include "game/board/LevelGrid.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "game/extensions/Extensions.h"
#include "game/menus/CanvasAspectMatcher.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A 3x3 board of pipes that records the board's events.
class LevelGridTest : public Support::BoardFixture
{
protected:
    LevelGridTest()
    {
        Support::LevelTemplateBuilder builder(3);
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                builder.Tile(column, row, TileTypes::Pipe);
        // This second entry for the centre cell replaces the pipe set by the loop, which leaves 8
        // of the 9 tiles for the board to list.
        builder.Tile(1, 1, TileTypes::Empty);
        board = Load(builder);
        board->onRotationStart.Add([this](int direction) { starts.push_back(direction); });
        board->onRotationEnd.Add([this] { ends.push_back(runtime.FrameCount()); });
    }

    LevelGrid* board = nullptr;
    std::vector<int> starts;
    std::vector<long long> ends;
};

TEST_F(LevelGridTest, CreationListsTheTilesOfTilesButTheEmptyOnes)
{
    EXPECT_EQ(board->Tiles().size(), 8u);
    EXPECT_EQ(board->Tiles().front().Get(), TileAt(0, 0));
    // The empty tile is left out of Tiles() but still knows its board.
    EXPECT_EQ(TileAt(1, 1)->grid.Get(), board);
    EXPECT_EQ(board->ZRotation(), 0);
    EXPECT_FALSE(board->IsRotating());
}

TEST_F(LevelGridTest, ALeftTurnAdvancesThreeWholeDegreesAStepAndEndsInStep31)
{
    board->RotateLeft();
    EXPECT_TRUE(board->IsRotating());
    EXPECT_EQ(board->TargetRotation(), 90);
    EXPECT_THAT(starts, ::testing::ElementsAre(1));

    // Each step advances the frame count by one, so step 1 runs in frame first and step 31 in
    // frame first + 30, where the end event is expected.
    long long first = runtime.FrameCount() + 1;
    for (int step = 1; step <= 29; ++step)
    {
        Steps(1);
        // Whole multiples of 3 this small are exact as floats, so plain equality holds. The loop
        // ends at 29 * 3 = 87 degrees.
        ASSERT_EQ(board->ZRotation(), 3.0f * static_cast<float>(step)) << "after step " << step;
    }
    Steps(1);
    // Step 30 brings the angle to the target, yet the turn still counts as running; the end event
    // and the change of IsRotating() follow one step later.
    EXPECT_EQ(board->ZRotation(), 90);
    EXPECT_TRUE(board->IsRotating());
    EXPECT_TRUE(ends.empty());
    Steps(1);
    EXPECT_THAT(ends, ::testing::ElementsAre(first + 30));
    EXPECT_FALSE(board->IsRotating());
    EXPECT_NEAR(Extensions::LocalRotationZ(*board->Trans()), 90, 1e-4);
}

// Going down from 0 starts at 360, so the first three steps give 357, 354 and 351 and no negative
// angle appears.
TEST_F(LevelGridTest, ARightTurnFromZeroGoesDownFrom360)
{
    board->RotateRight();
    EXPECT_EQ(board->TargetRotation(), 270);
    EXPECT_THAT(starts, ::testing::ElementsAre(-1));
    std::vector<float> angles;
    for (int step = 0; step < 3; ++step)
    {
        Steps(1);
        angles.push_back(board->ZRotation());
    }
    EXPECT_THAT(angles, ::testing::ElementsAre(357, 354, 351));
    // 3 + 28 steps make the 31 of a whole turn.
    Steps(28);
    EXPECT_EQ(board->ZRotation(), 270);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(LevelGridTest, TargetsWrapBelow360)
{
    for (int turn = 0; turn < 3; ++turn)
    {
        board->RotateLeft();
        Steps(31);
    }
    EXPECT_EQ(board->TargetRotation(), 270);
    // 270 + 90 = 360 is stored as 0. The angle read after the turn is 0 as well, so a later turn
    // starts from the same value as on a fresh board.
    board->RotateLeft();
    EXPECT_EQ(board->TargetRotation(), 0);
    Steps(31);
    EXPECT_EQ(board->ZRotation(), 0);
    EXPECT_THAT(starts, ::testing::ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(ends.size(), 4u);
}

TEST_F(LevelGridTest, ARefusedTurnChangesAndRaisesNothing)
{
    Rigidbody2D* ball = AddBall(TileAt(0, 2)->Trans()->LocalPosition());
    // A body moving at speed 1 holds the turn back, while 0.99 below does not; the limit lies
    // between the two.
    ball->SetVelocity({0, -1});
    board->RotateLeft();
    EXPECT_FALSE(board->IsRotating());
    EXPECT_EQ(board->TargetRotation(), 0);
    EXPECT_TRUE(starts.empty());
    // One more step shows that the refused turn was dropped and not kept for later.
    Steps(1);
    EXPECT_EQ(board->ZRotation(), 0);

    ball->SetVelocity({0, -0.99f});
    board->RotateLeft();
    EXPECT_THAT(starts, ::testing::ElementsAre(1));
    // This call comes while the left turn is still running, so it is refused too: the target stays
    // at 90 and no second start is recorded.
    board->RotateRight();
    EXPECT_EQ(board->TargetRotation(), 90);
    EXPECT_THAT(starts, ::testing::ElementsAre(1));
}

TEST_F(LevelGridTest, NoTileTurnsWhileTheBoardTurns)
{
    board->RotateLeft();
    Steps(1);
    TileAt(0, 0)->TileClicked(true);
    EXPECT_FALSE(TileAt(0, 0)->IsRotating());
    // 1 + 30 steps finish the board's turn. The tile's target is still 0 afterwards, so the click
    // was ignored and not postponed.
    Steps(30);
    EXPECT_FLOAT_EQ(TileAt(0, 0)->TargetRotation(), 0);
}

struct ScreenCase
{
    const char* name;
    int width;
    int height;
    Vector2 reference;
    // The factor expected on all three axes of the board; 1 means no shrinking.
    float scale;
};

class LevelGridScale : public Support::BoardFixture, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(LevelGridScale, NarrowScreensShrinkTheBoardUniformly)
{
    const ScreenCase& screen = GetParam();
    // The screen size and the canvas must be in place before Load, because the scale is checked
    // right after it with no step in between.
    Screen::SetSize(screen.width, screen.height);
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>()->SetReferenceResolution(screen.reference);
    canvas->AddComponent<CanvasAspectMatcher>();

    LevelGrid* level = Load(Support::LevelTemplateBuilder(2).Tile(0, 0, TileTypes::Pipe));
    EXPECT_THAT(level->Scale(), IsNear(Vector3(screen.scale, screen.scale, screen.scale)));
    Steps(1);
    EXPECT_FLOAT_EQ(TileAt(0, 0)->Scale().x, screen.scale);
}

// The factor is the screen's aspect divided by the reference's, at most 1. Narrower: 720/1600 =
// 0.45 and 1080/1920 = 0.5625 give 0.8. Wider: 0.5625 against 0.45 would enlarge the board, so it
// stays at 1. A reference of {1, 1} leaves the scale at 1 although 0.45 is below its aspect.
INSTANTIATE_TEST_SUITE_P(Screens, LevelGridScale,
                         ::testing::Values(ScreenCase{"Wider", 1080, 1920, {720, 1600}, 1},
                                           ScreenCase{"Narrower", 720, 1600, {1080, 1920}, 0.8f},
                                           ScreenCase{"NoReference", 720, 1600, {1, 1}, 1}),
                         [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
