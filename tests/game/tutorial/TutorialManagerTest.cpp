/*
 * Plays the first level's tutorial from glowing tiles to its end step and checks after each turn
 * which step, text, glows, button pulses and move-counter look result. The fixture supplies the
 * running game, the turn helpers and the clock; the two Reach helpers here replay the opening
 * turns, so that later tests start in the middle of the sequence. Order matters: the step list is
 * read from a stored field, so tests with their own list replace it before the level is played.
 * The last test leaves the game out and checks how one step is stored.
 */
#include "game/tutorial/TutorialManager.h"

#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "game/board/LevelGrid.h"
#include "game/flow/GameController.h"
#include "game/flow/MoveCounter.h"

#include "game/tutorial/TutorialFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using Engine::IsNear;
using testing::ElementsAre;

// Compared as a whole string, and as the only warning logged, so a change of wording in the game
// must be repeated here.
constexpr const char* UNSOLVABLE_WARNING =
    "Level can't be completed with a rotation of 180. Should that not be "
    "the case, because the level got a new layout, change the value at "
    "this point!";

// The Reach helpers build on each other: the counter step is reached through the board-turn step.
// A failed ASSERT inside a helper ends only that helper, not the test that called it, so the test
// runs on and its own checks may then fail as well.
class TutorialManagerTest : public Support::TutorialFixture
{
protected:
    /// A button pulses every 0.6 s (its 0.5 s animation and a pause): this long sees two or three begin.
    static constexpr double PULSES_IN_TWO_PERIODS = 1.3;

    /// The first level through both tile-turn steps, at the board-turn step.
    void ReachTheBoardTurnStep()
    {
        // Two tile turns are needed because the tutorial has two tile steps in a row, each with
        // its own text.
        PlayFirstLevel();
        TurnTile(0);
        TurnTile(1);
        ASSERT_EQ(tutorial->CurrentStep(), TutorialStep::GridRotation);
    }
    /// The board-turn step and a first left board turn, settled, at the counter step.
    void ReachTheCounterStep()
    {
        ReachTheBoardTurnStep();
        StartBoardTurn(true);
        // The tutorial changes step as soon as the turn starts; the wait is for what follows. Once
        // settled the counter stands at its full scale of 2, which the test of the second left
        // turn asserts before it goes on.
        Settle();
        ASSERT_EQ(tutorial->CurrentStep(), TutorialStep::KeepAnEyeOnMoveCount);
    }
};

// Before the first move only the tiles are offered: the turn buttons and the bottom elements stay
// hidden until the board-turn step. Each glow is matched to the tile of the same index, so the
// glow list has to keep the order of the level's tiles.
TEST_F(TutorialManagerTest, TheFirstLevelStartsWithEveryTileGlowing)
{
    LevelGrid* level = PlayFirstLevel();
    EXPECT_TRUE(tutorial->IsTeaching());
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::TileRotation);
    EXPECT_EQ(textLabel->Text(), "tutorial_tile_rotation_1");
    EXPECT_FALSE(Shown(rotateLeft));
    EXPECT_FALSE(Shown(rotateRight));
    EXPECT_FALSE(Shown(bottomElements));
    // The three free tiles of the middle row, and the locked start and goal.
    ASSERT_EQ(level->Tiles().size(), 5u);
    // Both counts are asserted rather than expected, since the loop below indexes the two lists up
    // to 4.
    ASSERT_EQ(LiveGlows(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
    {
        Engine::Transform* glow = tutorial->GlowTiles()[i]->GetTransform();
        // Glow and tile positions are both local, so comparing them means something only if the
        // glow hangs directly under the level.
        EXPECT_EQ(glow->Parent(), level->GetTransform());
        EXPECT_THAT(glow->LocalPosition(), IsNear(level->Tiles()[i]->GetTransform()->LocalPosition()));
    }
}

// Follows one glow through a whole cycle: 24 frames up, about 15 held, 24 down, then up again.
TEST_F(TutorialManagerTest, AGlowRisesHoldsAndFalls)
{
    // Counted in frames of 1/60 s: 2.5 alpha per second is 1/24 a frame. The level is placed, and the
    // glow's first step taken, in the frame Play runs.
    Play(0, 0);
    Engine::SpriteRenderer* glow = tutorial->GlowTiles().front().Get();
    // With the step already taken in Play this makes 12 of 24 steps, so alpha is 12/24 = 0.5; the
    // next 12 frames bring it to 24/24.
    Frames(11);
    EXPECT_NEAR(glow->GetColor().a, 0.5f, 1e-4f) << "half lit after 0.2 s";
    Frames(12);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 1.0f) << "lit after 0.4 s";
    // 15 frames of 1/60 s are the 0.25 s hold, so the glow must not have begun to fall yet.
    Frames(15);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 1.0f) << "held for 0.25 s";
    // The hold ends on the first frame at or past its 0.25 s, which rounding of the clock can put a frame
    // later.
    Frames(13);
    // If the fall starts one frame after the hold, 13 frames give 13 steps and an alpha of 11/24;
    // if it starts a frame later, 12 steps and 0.5. The tolerance of one step, 1/24, accepts both.
    EXPECT_NEAR(glow->GetColor().a, 0.5f, 1.0f / 24 + 1e-4f) << "half out 0.2 s after the hold";
    Frames(12);
    // For the same reason the glow is here either just out or one step into its next rise. One
    // more frame lifts it above 0 in both cases.
    EXPECT_LE(glow->GetColor().a, 1.0f / 24 + 1e-4f) << "out, and rising again";
    Frames(1);
    EXPECT_GT(glow->GetColor().a, 0.0f) << "rising again";
}

// The first two moves share the step TileRotation and differ only in text, so after the first turn
// the label is the only sign that the tutorial has moved on. Leaving the tile steps removes the
// glows and brings up the buttons.
TEST_F(TutorialManagerTest, TileTurnsWalkTheTileStepsAndTheNextOneEndsTheGlowsAndPulsesTheButtons)
{
    PlayFirstLevel();
    TurnTile(0);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::TileRotation);
    EXPECT_EQ(textLabel->Text(), "tutorial_tile_rotation_2");
    EXPECT_EQ(LiveGlows(), 5u) << "only the text changes";

    TurnTile(1);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::GridRotation);
    EXPECT_EQ(textLabel->Text(), "tutorial_grid_rotation");
    EXPECT_EQ(LiveGlows(), 0u);
    EXPECT_TRUE(Shown(rotateLeft));
    EXPECT_TRUE(Shown(rotateRight));
    EXPECT_TRUE(Shown(bottomElements));
    EXPECT_GE(PulsesWithin(rotateLeft, PULSES_IN_TWO_PERIODS), 2);
    EXPECT_GE(PulsesWithin(rotateRight, PULSES_IN_TWO_PERIODS), 2);
    // Restart serves as the counter-check: the pulses belong to the two turn buttons, not to
    // whatever button is visible.
    EXPECT_EQ(PulsesWithin(restart, PULSES_IN_TWO_PERIODS), 0);

    // Each step waits for its own kind of move. A tile turn is ignored here, where a board turn is
    // due.
    TurnTile(2);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::GridRotation) << "a tile turn outside a tile step";
}

// No wait stands between the turn and the first checks, because the step and its text change when
// the turn starts, not when it ends.
TEST_F(TutorialManagerTest, ALeftBoardTurnStopsTheRightPulseAndGrowsTheCounterInBoldHalfASecondLater)
{
    ReachTheBoardTurnStep();
    StartBoardTurn(true);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::KeepAnEyeOnMoveCount);
    EXPECT_EQ(textLabel->Text(), "tutorial_move_count");
    // The two waits bracket the half second: at 0.45 s nothing has changed, at 0.55 s the growth
    // has begun. Bold is set at that beginning, while the scale still needs time to reach 2.
    GameSeconds(0.45);
    EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
    EXPECT_EQ(CounterStyle(), Engine::FontStyle::Regular);
    GameSeconds(0.1);
    EXPECT_EQ(CounterStyle(), Engine::FontStyle::Bold);
    GameSeconds(COUNTER_SETTLED);
    EXPECT_THAT(counter->GetTransform()->LocalScale(), IsNear(Engine::Vector3(2, 2, 2)));
    EXPECT_GE(PulsesWithin(rotateLeft, PULSES_IN_TWO_PERIODS), 2);
    EXPECT_EQ(PulsesWithin(rotateRight, PULSES_IN_TWO_PERIODS), 0);
}

// Two left turns of 90 degrees bring the target to 180, the rotation at which the level can be
// completed, so the tutorial ends without a warning.
TEST_F(TutorialManagerTest, ASecondLeftTurnReachesTheEndAndTheCounterShrinksBack)
{
    ReachTheCounterStep();
    ASSERT_FLOAT_EQ(CounterScale(), 2.0f);
    // Created only now, so it holds what the second turn logs and nothing from the steps before.
    Engine::LogCapture log;
    StartBoardTurn(true);
    EXPECT_EQ(Level()->TargetRotation(), 180);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::End);
    EXPECT_EQ(textLabel->Text(), "tutorial_end");
    // The style returns to regular at once, while the scale takes time to shrink and is read only
    // after the wait.
    EXPECT_EQ(CounterStyle(), Engine::FontStyle::Regular);
    GameSeconds(COUNTER_SETTLED);
    EXPECT_THAT(counter->GetTransform()->LocalScale(), IsNear(Engine::Vector3::One()));
    EXPECT_TRUE(log.Messages(Engine::LogLevel::Warning).empty());
    for (Engine::Button* button : {rotateLeft, rotateRight, restart})
        EXPECT_EQ(PulsesWithin(button, PULSES_IN_TWO_PERIODS), 0) << button->GetSceneObject()->Name();
}

// The right turn undoes the left one, so the target goes from 90 back to 0 instead of on to 180.
// That mismatch selects the messed-up step, where restart pulses in place of the turn buttons.
TEST_F(TutorialManagerTest, ARightTurnInsteadShowsTheMessedUpStepWithItsWarningAndPulsesRestart)
{
    ReachTheCounterStep();
    Engine::LogCapture log;
    StartBoardTurn(false);
    EXPECT_EQ(Level()->TargetRotation(), 0);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::MessedUp);
    EXPECT_EQ(textLabel->Text(), "tutorial_messed_up");
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning), ElementsAre(UNSOLVABLE_WARNING));
    EXPECT_EQ(CounterStyle(), Engine::FontStyle::Regular);
    GameSeconds(COUNTER_SETTLED);
    EXPECT_THAT(counter->GetTransform()->LocalScale(), IsNear(Engine::Vector3::One()));
    EXPECT_GE(PulsesWithin(restart, PULSES_IN_TWO_PERIODS), 2);
    EXPECT_EQ(PulsesWithin(rotateLeft, PULSES_IN_TWO_PERIODS), 0);
}

TEST_F(TutorialManagerTest, AnEndBeforeTheCounterGrewCancelsTheGrowth)
{
    ReachTheBoardTurnStep();
    StartBoardTurn(true);
    Settle();
    StartBoardTurn(true);
    ASSERT_EQ(tutorial->CurrentStep(), TutorialStep::End);
    GameSeconds(COUNTER_SETTLED);
    EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
    EXPECT_EQ(CounterStyle(), Engine::FontStyle::Regular);
}

// The clean-up resets the counter without any time passing, so its scale and style are checked
// directly, with no wait for a shrink animation.
TEST_F(TutorialManagerTest, RestartingTheLevelStartsAgainFromTheFirstStep)
{
    ReachTheCounterStep();
    controller->CleanUpLevel();
    EXPECT_FALSE(tutorial->IsTeaching());
    EXPECT_EQ(textLabel->Text(), "");
    EXPECT_FLOAT_EQ(CounterScale(), 1.0f);
    EXPECT_EQ(CounterStyle(), Engine::FontStyle::Regular);

    controller->LoadLevel(false);
    // The level is placed in a frame, not in the load call, so one frame has to run before the
    // first step shows. Index 0 and the first text tell a new start from a tutorial that resumed
    // where it was.
    runtime.Advance(FRAME);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::TileRotation);
    EXPECT_EQ(tutorial->CurrentTutorialIndex(), 0);
    EXPECT_EQ(textLabel->Text(), "tutorial_tile_rotation_1");
    EXPECT_EQ(LiveGlows(), 5u);
}

TEST_F(TutorialManagerTest, TheRestartStepPulsesTheRestartButtonAndATileTurnMovesOn)
{
    // The default walk checked above never enters the Restart step, so a list of two moves is
    // stored that leads straight to it. It must be in place before the level is played.
    StoredFields::SetField(tutorial, "_tutorialMoves",
                           std::vector<TutorialMove>{{"tutorial_grid_rotation", TutorialStep::GridRotation},
                                                     {"tutorial_restart", TutorialStep::Restart}});
    PlayFirstLevel();
    StartBoardTurn(false);
    Settle();
    ASSERT_EQ(tutorial->CurrentStep(), TutorialStep::Restart);
    EXPECT_EQ(textLabel->Text(), "tutorial_restart");
    EXPECT_GE(PulsesWithin(restart, PULSES_IN_TWO_PERIODS), 2);
    // Restart is the last entry, so moving on from it ends the teaching.
    TurnTile(0);
    EXPECT_FALSE(tutorial->IsTeaching());
}

// Running out of steps leaves the last text in the label, unlike a level clean-up, which empties
// it.
TEST_F(TutorialManagerTest, TheStepsRunningOutEndTheTeaching)
{
    StoredFields::SetField(
        tutorial, "_tutorialMoves",
        std::vector<TutorialMove>{{"tutorial_tile_rotation_1", TutorialStep::TileRotation}});
    PlayFirstLevel();
    ASSERT_TRUE(tutorial->IsTeaching());
    TurnTile(0);
    EXPECT_FALSE(tutorial->IsTeaching());
    EXPECT_EQ(textLabel->Text(), "tutorial_tile_rotation_1");
}

TEST_F(TutorialManagerTest, StoppingRemovesExactlyItsListeners)
{
    LevelGrid* level = PlayFirstLevel();
    // Counted relative to the state before, since the board's event may have listeners that are
    // not the tutorial's. The tiles' events must end up with none.
    std::size_t boardListeners = level->onRotationStart.Count();
    tutorial->StopTutorial();
    EXPECT_EQ(level->onRotationStart.Count(), boardListeners - 1);
    for (const auto& tile : level->Tiles())
        EXPECT_EQ(tile->onRotationStart.ListenerCount(), 0u);
    TurnTile(0);
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::None);
}

// The step is saved as its bare number, so inserting or reordering enumerators changes the meaning
// of stored tutorials: 3 has to remain KeepAnEyeOnMoveCount.
TEST(TutorialMove, AStepIsStoredAsItsTextKeyAndNumber)
{
    TutorialMove move =
        StoredFields::Read<TutorialMove>({{"text", {{"_key", "tutorial_move_count"}}}, {"step", 3}});
    EXPECT_EQ(move.text.Key(), "tutorial_move_count");
    EXPECT_EQ(move.step, TutorialStep::KeepAnEyeOnMoveCount);
    EXPECT_EQ(StoredFields::Write(move).dump(), R"({"step":3,"text":{"_key":"tutorial_move_count"}})");
}

} // namespace
