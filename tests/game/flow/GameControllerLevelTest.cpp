/*
 * Checks how the controller runs a level: placing it from its template, counting board turns
 * against the limit, pulsing the restart button, restarting, leaving and starting the tutorial.
 * The fixture's constructor sets up limits and templates and then starts the controller, so a test
 * begins with a running controller and places its level with Play or LoadLevel. Time then moves by
 * frames, game seconds or physics steps, and the tests read the counter, labels and panels.
 * Controller calls count parts and levels from 0, AddLevel counts them from 1.
 */
#include "game/flow/GameController.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/board/GridTile.h"

#include <filesystem>
#include <vector>

#include "game/flow/LevelFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// Part 1 of two levels (limits 3 and 2: a board without balls, and one whose ball rests in the middle),
/// part 2 of one (limit 4).
class GameControllerLevel : public Support::LevelFixture
{
protected:
    GameControllerLevel()
    {
        // Part 2 is given one level only, so the missing template test can ask for a second one.
        SetLevelInfo({{3, 2}, {4}});
        AddLevel(1, 1, Support::LevelTemplateBuilder(3).Tile(2, 2, TileTypes::Pipe).Goal(0, 0));
        AddLevel(1, 2, RestingBall());
        AddLevel(2, 1, RestingBall());
        StartLevelController();
    }

    // Looks the tile up by its object name below the placed level, so a level must be in place.
    // Null when the board has no tile there.
    GridTile* TileAt(int column, int row) const
    {
        SceneObject* tile = Level()->GetSceneObject()->Find("Tiles/Tile_" + std::to_string(column) + "_" +
                                                            std::to_string(row));
        return tile ? tile->GetComponent<GridTile>() : nullptr;
    }
    /// Lets the ball settle in its cup.
    void Settle() { PhysicsSteps(60); }
    /// A left board turn to its end.
    void TurnBoard()
    {
        Level()->RotateLeft();
        PhysicsSteps(31);
    }
};

TEST_F(GameControllerLevel, ALoadedLevelIsPlacedInTheNextFrameWithItsBallAndLimit)
{
    // Indices 0 and 1 mean part 1, level 2, hence the caption and the limit of 2 below.
    controller->SetCurrentLevel(0, 1);
    controller->LoadLevel(true);
    // The caption changes within the call, while the board follows in the next frame.
    EXPECT_EQ(Level(), nullptr);
    EXPECT_EQ(chapterText->Text(), "Part I\nLevel 2");
    runtime.Advance(FRAME);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->GetSceneObject()->Name(), "Level(Clone)");
    EXPECT_EQ(counter->MaxAllowedMovesForCurrentLevel(), 2);
    EXPECT_EQ(counter->Moves(), 0);
    ASSERT_EQ(controller->MoveableObjects.size(), 1u);
    Rigidbody2D* ball = controller->MoveableObjects.front().Get();
    EXPECT_EQ(ball->GetSceneObject()->Parent(), Level()->GetSceneObject());
    EXPECT_TRUE(ball->GetSceneObject()->ActiveSelf());
    // The template rests its ball in the middle of the board, which is the level's origin.
    EXPECT_THAT(ball->GetTransform()->LocalPosition(), IsNear(Vector3(0, 0, 0)));
}

TEST_F(GameControllerLevel, FromTheMenusALevelIsPlacedOnlyOnceTheyHaveFadedOut)
{
    // The menus must be fully visible first; otherwise there would be no fade for the level to
    // wait for.
    menus->FadeIn(0);
    GameSeconds(FADE + FRAME);
    ASSERT_EQ(menus->Alpha(), 1);
    menus->FadeOut(0);
    controller->SetCurrentLevel(0, 1);
    controller->LoadLevel(true);
    // Stops two frames short of the fade's end and then goes one frame past it, so the placing has
    // to fall between the two checks.
    GameSeconds(FADE - 2 * FRAME);
    EXPECT_EQ(Level(), nullptr) << "the menus are still fading";
    GameSeconds(3 * FRAME);
    EXPECT_NE(Level(), nullptr);
    EXPECT_FALSE(Shown(menus));
}

TEST_F(GameControllerLevel, ALimitOfThreeCountsDownWithTheWordForOneOrMoreMoves)
{
    // This level has no ball, so no moving body can hold up the turns.
    Play(0, 0);
    int noMovesLeft = 0;
    counter->noMovesLeft.AddListener([&] { ++noMovesLeft; });
    EXPECT_EQ(counter->RemainingMoves(), 3);
    EXPECT_EQ(movesWord->Text(), "moves");
    EXPECT_EQ(movesNumber->Text(), "3");
    // The words for 2, 1 and 0 remaining moves; zero takes the plural again.
    const char* words[] = {"moves", "move", "moves"};
    for (int turn = 0; turn < 3; ++turn)
    {
        TurnBoard();
        EXPECT_EQ(counter->RemainingMoves(), 2 - turn);
        EXPECT_EQ(movesNumber->Text(), std::to_string(2 - turn));
        EXPECT_EQ(movesWord->Text(), words[turn]) << "after turn " << turn + 1;
    }
    EXPECT_EQ(noMovesLeft, 1);

    // The fourth turn is refused: it neither counts a move nor raises the event a second time.
    Level()->RotateLeft();
    EXPECT_FALSE(Level()->IsRotating()) << "no board turn without moves";
    EXPECT_EQ(counter->Moves(), 3);
    EXPECT_EQ(noMovesLeft, 1);
    TileAt(2, 2)->TileClicked(true);
    EXPECT_TRUE(TileAt(2, 2)->IsRotating()) << "tile turns are free";
}

TEST_F(GameControllerLevel, TheLastMoveFadesTheRotateButtonsOutAndPulsesRestartFromFiveSecondsOn)
{
    Play(0, 0);
    GameSeconds(FADE + FRAME);
    // The buttons have to be fully shown before the last move, or their fading out would prove
    // nothing.
    ASSERT_EQ(rotateLeft->GetComponent<AutoFadeUI>()->Alpha(), 1);
    double lastMove = 0;
    // The time of the event is the zero point for the pulse times below.
    counter->noMovesLeft.AddListener([&] { lastMove = runtime.GameTime(); });
    TurnBoard();
    TurnBoard();
    TurnBoard();
    GameSeconds(FADE + FRAME);
    EXPECT_FALSE(Shown(rotateLeft));
    EXPECT_FALSE(Shown(rotateRight));

    std::vector<double> pulses;
    Engine::Transform* pulsed = restart->GetTransform();
    bool grown = false;
    while (runtime.GameTime() < lastMove + 7)
    {
        runtime.Advance(FRAME);
        // A pulse is counted once, in the frame where the scale first rises above 1. The small
        // margin keeps rounding from counting as growth.
        bool growing = pulsed->LocalScale().x > 1.0001f;
        if (growing && !grown)
            pulses.push_back(runtime.GameTime() - lastMove);
        grown = growing;
    }
    // The first pulse starts at 5 s and the next ones PRESS + 0.1 s apart, so four starts fit
    // before the loop ends at 7 s.
    ASSERT_EQ(pulses.size(), 4u);
    EXPECT_NEAR(pulses[0], 5, 2 * FRAME);
    // Each wait ends on a frame, so the pulses keep their spacing to within a frame or two.
    for (std::size_t i = 1; i < pulses.size(); ++i)
        EXPECT_NEAR(pulses[i] - pulses[i - 1], PRESS + 0.1, 2 * FRAME) << "pulse " << i;

    controller->CleanUpLevel();
    GameSeconds(2);
    EXPECT_FLOAT_EQ(pulsed->LocalScale().x, 1) << "the pulse ends with its level";
}

TEST_F(GameControllerLevel, TheRotateButtonsTurnTheBoardBeingPlayedOnce)
{
    Play(0, 0);
    // One level is played and removed first, so a button still bound to the old board, or bound
    // twice, would show in the angle or the move count.
    controller->CleanUpLevel();
    Play(0, 1);
    rotateRight->OnClick().Invoke();
    // A right turn from 0 aims at 270 degrees; the left turn after it adds 90 and wraps from 360
    // to 0.
    EXPECT_EQ(Level()->TargetRotation(), 270) << "one turn, by the new board";
    PhysicsSteps(31);
    rotateLeft->OnClick().Invoke();
    EXPECT_EQ(Level()->TargetRotation(), 0);
    EXPECT_EQ(counter->Moves(), 2);
}

TEST_F(GameControllerLevel, ARestartPlaysTheHeldTemplateAgainWithNoMoveMade)
{
    Play(0, 1);
    TurnBoard();
    ASSERT_EQ(counter->Moves(), 1);
    // A Ref compares equal to null once its object is destroyed, which shows that the restart
    // replaces the board.
    Ref<LevelGrid> first = Level();
    // With the file gone, the restart can only succeed from the template held in memory.
    std::filesystem::remove(assets.Path() / "Resources/Levels/Part_01/Level_002.template");
    controller->RestartLevel();
    EXPECT_EQ(counter->Moves(), 0);
    runtime.Advance(FRAME);
    EXPECT_EQ(first, nullptr);
    ASSERT_NE(Level(), nullptr) << "the held template serves the restart";
    EXPECT_EQ(controller->MoveableObjects.size(), 1u);
}

TEST_F(GameControllerLevel, LeavingForTheLevelMenuRemovesTheLevelAndStopsTheTutorial)
{
    trophyGroup->FadeIn(0); // as the menus show it
    GameSeconds(FADE + FRAME);
    Play(0, 0);
    GameSeconds(FADE + FRAME);
    ASSERT_FALSE(Shown(trophyGroup)) << "a level hides the trophies";
    ASSERT_TRUE(tutorial->IsTeaching());
    Ref<LevelGrid> placed = Level();
    // The level, its moves and the tutorial end within this call; the screens need the fades that
    // follow.
    controller->ReturnToLevelMenu();
    EXPECT_FALSE(tutorial->IsTeaching());
    EXPECT_EQ(placed, nullptr);
    EXPECT_EQ(counter->Moves(), 0);
    EXPECT_TRUE(Shown(levelMenu));
    GameSeconds(2 * FADE + FRAME);
    EXPECT_FALSE(Shown(gameScreen));
    EXPECT_TRUE(Shown(menus));
    EXPECT_EQ(menus->Alpha(), 1);
    EXPECT_TRUE(Shown(trophyGroup));
}

// A speed for the ball and whether a board turn may start at that speed.
struct SpeedCase
{
    const char* name;
    float speed;
    bool turns;
};

class GameControllerBoardGate : public GameControllerLevel, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(GameControllerBoardGate, ABoardTurnWaitsForEveryBodyToSlowBelowOneUnitPerSecond)
{
    Play(0, 1);
    // The ball has to be at rest first, so that the speed set next is its whole motion. No physics
    // step runs between setting it and the turn.
    Settle();
    controller->MoveableObjects.front()->SetVelocity({GetParam().speed, 0});
    Level()->RotateLeft();
    EXPECT_EQ(Level()->IsRotating(), GetParam().turns);
    EXPECT_EQ(counter->Moves(), GetParam().turns ? 1 : 0);
}

// The two speeds lie on either side of the limit of 1: 0.9 lets the board turn, 1.2 refuses the
// turn and costs no move.
INSTANTIATE_TEST_SUITE_P(GameController, GameControllerBoardGate,
                         ::testing::Values(SpeedCase{"Slow", 0.9f, true}, SpeedCase{"Rolling", 1.2f, false}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(GameControllerLevel, TheTutorialStartsOnTheFirstLevelOnlyWhileItHasNoTrophy)
{
    Play(0, 1);
    EXPECT_FALSE(tutorial->IsTeaching());
    controller->CleanUpLevel();
    Play(0, 0);
    EXPECT_TRUE(tutorial->IsTeaching());
    controller->CleanUpLevel();
    EXPECT_FALSE(tutorial->IsTeaching());

    // One move is within the limit of 3, so the first level gets its trophy. The last argument
    // keeps this out of the save file.
    controller->UpdateLevelScore(1, 0, 0, false);
    Play(0, 0);
    EXPECT_FALSE(tutorial->IsTeaching());
}

TEST_F(GameControllerLevel, CleaningUpRemovesTheLevelAndResetsTheCounter)
{
    Play(0, 0);
    TurnBoard();
    ASSERT_EQ(counter->Moves(), 1);
    SceneObject* placed = Level()->GetSceneObject();
    controller->CleanUpLevel();
    EXPECT_EQ(counter->Moves(), 0);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_FALSE(placed->IsAlive());
}

TEST_F(GameControllerLevel, AMissingTemplateIsReportedAndNothingIsPlaced)
{
    LogCapture capture;
    // Two messages are expected in this order: the resource lookup fails first, then the
    // controller gives up on the level.
    EXPECT_EQ(Play(1, 1), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("Resources: there is no resource at 'Levels/Part_02/Level_002'.",
                                       "Part 2, level 2 has no level template; it can't be played."));
}

} // namespace
