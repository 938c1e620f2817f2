#include "game/flow/GameController.h"

#include "game/board/EndTile.h"

#include "game/flow/LevelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::HasSubstr;

namespace
{

/// Part 1 of twelve levels whose ball drops into the goal at once, part 2 of one.
class GameControllerWin : public Support::LevelFixture
{
protected:
    GameControllerWin()
    {
        SetLevelInfo({std::vector<int>(12, 1), {1}});
        for (int level = 1; level <= 12; ++level)
            AddLevel(1, level, FallingBall());
        lockAnimator->AddParameter("Unlock", AnimatorParameterType::Trigger);
    }

    /// Plays the level and runs frames until its ball has entered the goal; the game time of the entry.
    double PlayUntilGoal(int part, int level)
    {
        Play(part, level);
        double entered = -1;
        Level()->GetComponentInChildren<EndTile>()->onBallEnter.Add([&] { entered = runtime.GameTime(); });
        for (int frame = 0; frame < 300 && entered < 0; ++frame)
            runtime.Advance(FRAME);
        EXPECT_GE(entered, 0) << "the ball never reached the goal";
        return entered;
    }
    /// Runs frames until seconds after start. Waits end on the first frame at or past their end, and one
    /// that begins inside a physics step counts from that step's time, so checks keep a frame or two clear
    /// of the moment they test.
    void Until(double start, double seconds)
    {
        while (runtime.GameTime() < start + seconds)
            runtime.Advance(FRAME);
    }
};

TEST_F(GameControllerWin, AFirstWinStoresTheLevelAndTenJewelsInTwoWritesAndCountsTheTrophy)
{
    StartLevelController();
    CountSaveWrites();
    double goal = PlayUntilGoal(0, 0);
    EXPECT_FALSE(controller->RotatingTileAllowed()) << "the level is over";
    Until(goal, 0.5 - FRAME);
    EXPECT_EQ(saveWrites, 0);
    Until(goal, 0.5 + FRAME);
    EXPECT_EQ(saveWrites, 2);
    EXPECT_EQ(controller->JewelCount(), 10);
    EXPECT_EQ(controller->Trophies(), 1);
    std::string saved = SaveText();
    EXPECT_THAT(saved, HasSubstr("<Level_001>1</Level_001>"));
    EXPECT_THAT(saved, HasSubstr("<Jewels>10</Jewels>"));
    EXPECT_TRUE(controller->HasLevelTrophy(0, 0));
}

TEST_F(GameControllerWin, WinningALevelAgainWritesNothing)
{
    WriteSave("<Root><Part_01><Level_001>1</Level_001></Part_01><RemainingLives>5</RemainingLives>"
              "<LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime><Jewels>10</Jewels></Root>");
    StartLevelController();
    CountSaveWrites();
    double goal = PlayUntilGoal(0, 0);
    Until(goal, 3);
    EXPECT_EQ(saveWrites, 0);
    EXPECT_EQ(controller->JewelCount(), 10);
    EXPECT_EQ(controller->Trophies(), 1);
}

TEST_F(GameControllerWin, TheTwelfthTrophyAnnouncesPartTwoTwoSecondsLater)
{
    std::string levels;
    for (int level = 1; level <= 11; ++level)
        levels += "<" + LevelName(level - 1) + ">1</" + LevelName(level - 1) + ">";
    WriteSave("<Root><Part_01>" + levels +
              "</Part_01><RemainingLives>5</RemainingLives>"
              "<LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime><Jewels>0</Jewels></Root>");
    StartLevelController();
    ASSERT_EQ(controller->Trophies(), 11);
    ASSERT_TRUE(controller->IsPartLocked(1));
    double goal = PlayUntilGoal(0, 11);
    Until(goal, 0.5 + FRAME);
    EXPECT_EQ(controller->Trophies(), 12);
    EXPECT_FALSE(controller->IsPartLocked(1));
    Until(goal, 2.5 - FRAME);
    EXPECT_EQ(unlockedPartText->Text(), "");
    Until(goal, 2.5 + 2 * FRAME);
    EXPECT_EQ(unlockedPartText->Text(), "Part II");
    EXPECT_TRUE(lockAnimator->IsTriggerSet(Animator::StringToHash("Unlock")));
}

TEST_F(GameControllerWin, OutsideLevelTestingModeABoardLeftInTheSceneIsRemovedAtStart)
{
    auto placed = SceneFile::Build(FallingBall().Build());
    ASSERT_TRUE(placed) << placed.Error();
    Ref<SceneObject> board = placed->front();
    StartLevelController();
    EXPECT_EQ(board, nullptr) << "the board is destroyed";
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(FileSystem::Exists(SavePath()));
}

TEST_F(GameControllerWin, InLevelTestingModeThePlacedLevelIsPlayedWithoutFiles)
{
    auto placed = SceneFile::Build(FallingBall().Build());
    ASSERT_TRUE(placed) << placed.Error();
    MakeLevelController();
    StoredFields::SetField(controller, "_levelTestingMode", true);
    runtime.Advance(0);
    LevelGrid* level = placed->front()->GetComponent<LevelGrid>();
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(controller->MoveableObjects.size(), 1u);
    EXPECT_EQ(counter->MaxAllowedMovesForCurrentLevel(), level->RequiredMoves());

    bool entered = false;
    level->GetComponentInChildren<EndTile>()->onBallEnter.Add([&] { entered = true; });
    for (int frame = 0; frame < 300 && !entered; ++frame)
        runtime.Advance(FRAME);
    GameSeconds(1);
    EXPECT_TRUE(entered);
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
    EXPECT_EQ(controller->JewelCount(), 0);
}

} // namespace
