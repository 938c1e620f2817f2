/*
 * Checks how the tiles of a 2x2 board answer presses. An accepted press starts a turn that runs
 * over physics steps: bodies inside are frozen and carried along, and a pooled square stands in
 * for the tile's colliders until the end. A blocked or locked tile jiggles over frames instead and
 * comes back to its target. One turn shuts out others, so tests that press again first let eight
 * steps pass.
 */
#include "game/board/GridTile.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/board/LockedModifier.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

/// A 2x2 board: pipe ends at the bottom (open upwards), a plain pipe and a crossing at the top.
class GridTileTest : public Support::BoardFixture
{
protected:
    GridTileTest()
    {
        builder.Tile(0, 0, TileTypes::PipeEnd).Tile(1, 0, TileTypes::PipeEnd);
        builder.Tile(0, 1, TileTypes::Pipe).Tile(1, 1, TileTypes::X);
    }
    // Loads the builder as it stands, so a test changes the board before this call. The listeners
    // go on the loaded tiles and log starts and ends in the order they happen.
    void Build()
    {
        Load(builder);
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
            {
                GridTile* tile = TileAt(column, row);
                tile->onRotationStart.AddListener([this](GridTile* t)
                                                  { events.push_back("start " + t->Name()); });
                tile->onRotationEnd.AddListener([this](GridTile* t)
                                                { events.push_back("end " + t->Name()); });
            }
    }
    /// A ball resting on the bottom of tile (0, 0), settled.
    Rigidbody2D* RestingBall()
    {
        Rigidbody2D* ball = AddBall(builder.CellPosition(0, 0) + Vector2(0, -0.1f));
        // Settling also brings the ball under the speed limit for presses, so a following
        // TileClicked() is accepted.
        Steps(20);
        return ball;
    }

    Support::LevelTemplateBuilder builder{2};
    std::vector<std::string> events;
};

TEST_F(GridTileTest, ALeftPressTurnsClockwiseInSevenStepsAndEndsInTheEighth)
{
    Build();
    GridTile* tile = TileAt(0, 1);
    tile->TileClicked(true);
    EXPECT_TRUE(tile->IsRotating());
    EXPECT_FLOAT_EQ(tile->TargetRotation(), 270);
    EXPECT_THAT(events, ElementsAre("start Tile_0_1"));
    EXPECT_THAT(PlayingVolumes(), ElementsAre(1.0f));

    // A step turns 13.3333 degrees, from 360 down to 346.6667 and so on. Ninety degrees take 6.75
    // such steps, so the seventh would overshoot to 266.6667 and stops at 270 instead.
    const float expected[] = {346.6667f, 333.3333f, 320, 306.6667f, 293.3333f, 280, 270};
    for (float angle : expected)
    {
        Steps(1);
        ASSERT_NEAR(tile->ZRotation(), angle, 2e-3) << "after " << events.size();
    }
    // The angle has reached its target, but the turn counts as running until the next step reports
    // its end.
    EXPECT_TRUE(tile->IsRotating());
    EXPECT_EQ(events.size(), 1u);
    Steps(1);
    EXPECT_FALSE(tile->IsRotating());
    EXPECT_THAT(events, ElementsAre("start Tile_0_1", "end Tile_0_1"));
}

TEST_F(GridTileTest, PressesOfOneSideReturnAfterFourAndRightUndoesLeft)
{
    Build();
    GridTile* tile = TileAt(0, 1);
    std::vector<float> targets;
    // The left press takes the target from 0 to 270 and the first right press brings it back to 0,
    // where 360 wraps. The four right presses together run from 270 round to 270.
    for (bool left : {true, false, false, false, false})
    {
        tile->TileClicked(left);
        targets.push_back(tile->TargetRotation());
        Steps(8);
    }
    EXPECT_THAT(targets, ElementsAre(270, 0, 90, 180, 270));
    EXPECT_NEAR(tile->ZRotation(), 270, 1e-3);
}

TEST_F(GridTileTest, BodiesInsideFreezeAndTurnAboutTheTileCentre)
{
    Build();
    Rigidbody2D* ball = RestingBall();
    Vector2 center = Position(TileAt(0, 0));
    Vector2 offset = ball->Position() - center;
    TileAt(0, 0)->TileClicked(true);
    for (int step = 1; step <= 7; ++step)
    {
        ASSERT_TRUE(ball->IsKinematic()) << "step " << step;
        ASSERT_THAT(ball->Velocity(), IsNear(Vector2::Zero()));
        Steps(1);
    }
    EXPECT_TRUE(ball->IsKinematic());
    // A clockwise quarter turn maps (x, y) to (y, -x): a ball at (0, -0.3), below the centre, ends
    // at (-0.3, 0), left of it.
    EXPECT_THAT(ball->Position() - center, IsNear(Vector2(offset.y, -offset.x), 1e-4f));
    Steps(1);
    EXPECT_FALSE(ball->IsKinematic());
}

// The offset is measured from the tile's centre.
struct ContainedCase
{
    const char* name;
    Vector2 offset;
    bool carried;
};

class GridTileContained : public GridTileTest, public ::testing::WithParamInterface<ContainedCase>
{
};

TEST_P(GridTileContained, ABodyCountsWhenItsPositionLiesInTheLowerLeftClosedSquare)
{
    builder.Walls(0, 0, {});
    Build();
    Rigidbody2D* ball = AddBall(builder.CellPosition(0, 0) + GetParam().offset);
    // No step runs before the press, so the ball's new position must reach the physics here.
    Physics2D::SyncTransforms();
    TileAt(0, 0)->TileClicked(true);
    EXPECT_EQ(ball->IsKinematic(), GetParam().carried);
}

// The square holds offsets from -0.5 up to but not including 0.5, so a body on the edge between
// two tiles belongs to one of them. The last case has a ball of radius 0.2 reaching into the tile
// from 0.6: its position decides, not its outline.
INSTANTIATE_TEST_SUITE_P(Edges, GridTileContained,
                         ::testing::Values(ContainedCase{"Centre", {0, 0}, true},
                                           ContainedCase{"LeftEdge", {-0.5f, 0}, true},
                                           ContainedCase{"LowerEdge", {0, -0.5f}, true},
                                           ContainedCase{"RightEdge", {0.5f, 0}, false},
                                           ContainedCase{"UpperEdge", {0, 0.5f}, false},
                                           ContainedCase{"HalfOutside", {0.6f, 0}, false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(GridTileTest, ATurningTileIsReplacedByAPooledSquareUntilItsTurnEnds)
{
    Build();
    int poolLayer = pool->GetSceneObject()->Layer();
    TileAt(0, 1)->TileClicked(true);
    SceneObject* first = pool->GetSceneObject()->Find("BlockingCollider_01");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Layer(), poolLayer);
    EXPECT_THAT(Position(first->GetTransform()), IsNear(Position(TileAt(0, 1))));
    EXPECT_FALSE(TileAt(0, 1)->CollidersActive());

    Steps(8);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_TRUE(TileAt(0, 1)->CollidersActive());

    TileAt(1, 1)->TileClicked(false);
    // This turn reuses the same square on another layer; the checks after it make sure the pool's
    // layer returns when the turn ends.
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->Layer(), LayerMask::NameToLayer("Tile Rotation"));
    Steps(8);
    EXPECT_EQ(first->Layer(), poolLayer);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pool->GetSceneObject()->ChildCount(), 1);
}

TEST_F(GridTileTest, ABusyPoolGrowsWithTheNextNumber)
{
    Build();
    SceneObject* first = pool->CreateReplacementCollider()->GetSceneObject();
    // An active square counts as in use, so the press has to create a second one.
    first->SetActive(true);
    TileAt(0, 1)->TileClicked(true);
    SceneObject* second = pool->GetSceneObject()->Find("BlockingCollider_02");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_THAT(Position(second->GetTransform()), IsNear(Position(TileAt(0, 1))));
    // Registering a level also takes back squares that are still active.
    pool->Register(*Level());
    EXPECT_FALSE(first->ActiveSelf());
}

struct GateCase
{
    const char* name;
    float speed;
    bool turns;
};

class GridTileGate : public GridTileTest, public ::testing::WithParamInterface<GateCase>
{
};

TEST_P(GridTileGate, PressesWaitForEveryRegisteredBodyToSlowBelowOneUnitPerSecond)
{
    Build();
    // The ball is in a different tile from the pressed one: a moving body anywhere on the board
    // holds up the press. With no step in between, gravity can't alter the speed under test.
    AddBall(builder.CellPosition(1, 1))->SetVelocity({0, -GetParam().speed});
    TileAt(0, 1)->TileClicked(true);
    EXPECT_EQ(TileAt(0, 1)->IsRotating(), GetParam().turns);
    EXPECT_FALSE(TileAt(0, 1)->IsJiggling());
}

INSTANTIATE_TEST_SUITE_P(Speeds, GridTileGate,
                         ::testing::Values(GateCase{"Resting", 0, true}, GateCase{"Slow", 0.9f, true},
                                           GateCase{"OneUnit", 1, false}, GateCase{"Rolling", 1.2f, false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(GridTileTest, NothingElseTurnsWhileATileTurns)
{
    Build();
    TileAt(0, 1)->TileClicked(true);
    TileAt(1, 1)->TileClicked(true);
    Level()->RotateLeft();
    EXPECT_FALSE(TileAt(1, 1)->IsRotating());
    EXPECT_FALSE(Level()->IsRotating());
    Steps(8);
    TileAt(1, 1)->TileClicked(true);
    EXPECT_TRUE(TileAt(1, 1)->IsRotating());
}

TEST_F(GridTileTest, PressesOnEmptyCellsAreIgnored)
{
    builder.Tile(1, 1, TileTypes::Empty);
    Build();
    TileAt(1, 1)->TileClicked(true);
    EXPECT_FALSE(TileAt(1, 1)->IsRotating());
    EXPECT_FALSE(TileAt(1, 1)->IsJiggling());
}

TEST_F(GridTileTest, ABlockedTileJigglesWithinFourDegreesAndSettlesOnItsTarget)
{
    // The blocker sits on the tile's left edge, away from its neighbour, which stays free to turn.
    builder.Blocker(builder.CellPosition(0, 1) + Vector2(-0.5f, 0), {0.2f, 0.2f});
    Build();
    GridTile* tile = TileAt(0, 1);
    EXPECT_TRUE(tile->IsRotationBlocked());
    EXPECT_FALSE(TileAt(1, 1)->IsRotationBlocked());
    tile->TileClicked(true);
    EXPECT_TRUE(tile->IsJiggling());
    EXPECT_FALSE(tile->IsRotating());
    EXPECT_TRUE(events.empty());

    double start = runtime.GameTime();
    float widest = 0;
    while (tile->IsJiggling() && runtime.GameTime() - start < 1)
    {
        // Pressing in every frame must not restart the jiggle, or it would outlast the 0.6 s
        // allowed below.
        tile->TileClicked(true);
        runtime.Advance(1.0 / 60);
        // DeltaAngle measures the short way round, so 358 degrees counts as 2 from rest and not as
        // 358.
        widest = std::max(widest, std::fabs(Mathf::DeltaAngle(0, tile->ZRotation())));
    }
    EXPECT_FALSE(tile->IsJiggling());
    EXPECT_GT(runtime.GameTime() - start, GridTile::JIGGLE_DURATION);
    EXPECT_LT(runtime.GameTime() - start, 0.6);
    EXPECT_GT(widest, 3.5f);
    EXPECT_LE(widest, GridTile::JIGGLE_RANGE);
    // Compared exactly: the jiggle must end on the target itself, not merely near it.
    EXPECT_EQ(tile->ZRotation(), tile->TargetRotation());
    EXPECT_FLOAT_EQ(tile->TargetRotation(), 0);
}

TEST_F(GridTileTest, ALockedTileJigglesAndPulsesItsScrewsToOneAndAHalf)
{
    builder.Lock(0, 1);
    Build();
    GridTile* tile = TileAt(0, 1);
    EXPECT_TRUE(tile->isLocked);
    Transform* screw = tile->Trans()->Find("Lock/Screw");
    Vector3 original = screw->LocalScale();

    tile->TileClicked(false);
    EXPECT_TRUE(tile->IsJiggling());
    float largest = 0;
    // Twenty frames of 1/80 s cover 0.25 s, in which the screw must both peak and return to its
    // original size.
    for (int frame = 0; frame < 20; ++frame)
    {
        runtime.Advance(1.0 / 80);
        largest = std::max(largest, screw->LocalScale().x / original.x);
    }
    EXPECT_NEAR(largest, 1.5f, 1e-3);
    EXPECT_THAT(screw->LocalScale(), IsNear(original));
    // Another 0.67 s lets the jiggle, which outlasts the pulse, run out.
    runtime.AdvanceFrames(40, 1.0 / 60);
    EXPECT_FALSE(tile->IsJiggling());
    EXPECT_FLOAT_EQ(tile->TargetRotation(), 0);
}

struct ClickCase
{
    const char* name;
    int button;
    float target;
};

class GridTileClicks : public GridTileTest, public ::testing::WithParamInterface<ClickCase>
{
};

TEST_P(GridTileClicks, PointerButtonsChooseTheDirection)
{
    Build();
    ClickAt(Vector3(Position(TileAt(0, 1))) + Vector3(0.2f, 0.3f, 0), GetParam().button);
    // Three frames of a millisecond let the click through; the target is set when a turn starts,
    // so the turn needn't finish. The middle button leaves it at 0.
    Frames(3, 0.001);
    EXPECT_FLOAT_EQ(TileAt(0, 1)->TargetRotation(), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(Buttons, GridTileClicks,
                         ::testing::Values(ClickCase{"Left", 0, 270}, ClickCase{"Right", 1, 90},
                                           ClickCase{"Middle", 2, 0}),
                         [](const auto& entry) { return std::string(entry.param.name); });

} // namespace
