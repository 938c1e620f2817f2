/*
 * Plays levels until the ball enters the goal and follows what the win sets off: stored progress,
 * jewels, end screen, the opening of part 2 and the way to the next level, and also the level
 * testing mode. PlayUntilGoal returns the game time of the entry and Until runs frames to an
 * offset from it, so a test can look just before and just after a moment. Half a second after the
 * goal the win is stored and the end screen appears; the later announcements are timed from there.
 * Save files are written before the controller starts, because it reads its trophies then.
 */
#include "game/flow/GameController.h"

#include "game/board/EndTile.h"
#include "game/menus/Popup.h"

#include "game/flow/LevelFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using ::testing::HasSubstr;

namespace
{

/// Part 1 of twelve levels whose ball drops into the goal at once, part 2 of one (a board of 4 x 4 with four
/// tiles, one more than those of part 1).
class GameControllerWin : public Support::LevelFixture
{
protected:
    GameControllerWin()
    {
        // Part 1 has twelve levels because part 2 opens at twelve trophies, so completing part 1
        // is just enough.
        SetLevelInfo({std::vector<int>(12, 1), {1}});
        for (int level = 1; level <= 12; ++level)
            AddLevel(1, level, FallingBall());
        // Start, two pipes and goal lie in one line and make up the four tiles by which the
        // transition test tells this board apart.
        Support::LevelTemplateBuilder wide(4);
        wide.Tile(1, 3, TileTypes::Start, 180)
            .Tile(1, 2, TileTypes::Pipe)
            .Tile(1, 1, TileTypes::Pipe)
            .Goal(1, 0);
        AddLevel(2, 1, wide);
        // The trigger that the part 2 announcement sets and its test reads.
        lockAnimator->AddParameter("Unlock", AnimatorParameterType::Trigger);
    }
    /// A save file with the first count levels of part 1 completed.
    void SaveCompleted(int count)
    {
        std::string levels;
        for (int level = 0; level < count; ++level)
            levels += "<" + LevelName(level) + ">1</" + LevelName(level) + ">";
        WriteSave("<Root><Part_01>" + levels +
                  "</Part_01><RemainingLives>5</RemainingLives>"
                  "<LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime><Jewels>0</Jewels></Root>");
    }

    /// Plays the level and runs frames until its ball has entered the goal; the game time of the entry.
    double PlayUntilGoal(int part, int level)
    {
        // The level has to be placed before the listener is added, as the goal tile belongs to it.
        Play(part, level);
        // A negative time stands for not entered yet; it ends the loop below and fails the check
        // after it if the ball never arrives.
        double entered = -1;
        Level()->GetComponentInChildren<EndTile>()->onBallEnter.Add([&] { entered = runtime.GameTime(); });
        for (int frame = 0; frame < 300 && entered < 0; ++frame)
            runtime.Advance(FRAME);
        // An ASSERT can't be used here, as it returns without a value and this method returns a
        // double.
        EXPECT_GE(entered, 0) << "the ball never reached the goal";
        return entered;
    }
    /// Runs frames until seconds after start. Waits end on the first frame at or past their end, and one
    /// that begins inside a physics step counts from that step's time, so checks keep a frame or two clear
    /// of the moment they test.
    void Until(double start, double seconds)
    {
        // Runs no frame at all if the moment has already passed.
        while (runtime.GameTime() < start + seconds)
            runtime.Advance(FRAME);
    }
};

TEST_F(GameControllerWin, AFirstWinStoresTheLevelAndTenJewelsInTwoWritesAndCountsTheTrophy)
{
    StartLevelController();
    // Called after the start, so the write that the start makes isn't counted.
    CountSaveWrites();
    double goal = PlayUntilGoal(0, 0);
    // Tile turns are blocked from the entry on, half a second before the end screen.
    EXPECT_FALSE(controller->RotatingTileAllowed()) << "the level is over";
    Until(goal, 0.5 - FRAME);
    EXPECT_EQ(saveWrites, 0);
    Until(goal, 0.5 + FRAME);
    // The level and the jewels are each written on their own.
    EXPECT_EQ(saveWrites, 2);
    EXPECT_EQ(controller->JewelCount(), 10);
    EXPECT_EQ(controller->Trophies(), 1);
    std::string saved = SaveText();
    EXPECT_THAT(saved, HasSubstr("<Level_001>1</Level_001>"));
    EXPECT_THAT(saved, HasSubstr("<Jewels>10</Jewels>"));
    EXPECT_TRUE(controller->HasLevelTrophy(0, 0));
}

TEST_F(GameControllerWin, AFirstWinShowsTheEndScreenThenTheJewelGainAndTheNewTrophyCount)
{
    StartLevelController();
    double goal = PlayUntilGoal(0, 0);
    Until(goal, 0.5 - FRAME);
    EXPECT_FALSE(Shown(endScreen));
    Until(goal, 0.5 + FRAME);
    // The later steps count from the end screen and not from the goal: the jewel gain at 1.75 s,
    // the trophy number at 2 s and the fade of the jewel gain from 3 s.
    double shown = runtime.GameTime();
    EXPECT_TRUE(Shown(endScreen));
    EXPECT_EQ(endTitle->Text(), "Well done");
    EXPECT_EQ(endSubTitle->Text(), "Level solved");
    EXPECT_TRUE(trophyAnimator->IsTriggerSet(Animator::StringToHash("Win")));
    EXPECT_EQ(trophySound->Clip(), &trophyWin);
    EXPECT_FLOAT_EQ(trophySound->MaxVolume(), 0.7f);
    EXPECT_FALSE(Shown(jewelGain));
    EXPECT_EQ(jewelNumber->Text(), "10 <sprite=\"jewels\" index=0 tint=1>") << "the jewels rise at once";
    // The label still shows the old count although the trophy is already earned; it changes 2 s
    // after the end screen appears.
    EXPECT_EQ(trophyNumber->Text(), "0");
    Until(goal, 0.5 + FADE + FRAME);
    EXPECT_FALSE(Shown(gameScreen));

    Until(shown, 1.75 - 2 * FRAME);
    EXPECT_FALSE(Shown(jewelGain));
    Until(shown, 1.75 + FRAME);
    EXPECT_TRUE(Shown(jewelGain));
    Until(shown, 2 - 2 * FRAME);
    EXPECT_EQ(trophyNumber->Text(), "0");
    Until(shown, 2 + FRAME);
    EXPECT_EQ(trophyNumber->Text(), "1");
    EXPECT_TRUE(Shown(trophyGroup));
    Until(shown, 3 - 2 * FRAME);
    EXPECT_EQ(jewelGain->Alpha(), 1);
    Until(shown, 3 + FADE + FRAME);
    EXPECT_FALSE(Shown(jewelGain)) << "the jewel gain fades out at 3 s";
    EXPECT_TRUE(Shown(endScreen));
}

TEST_F(GameControllerWin, AWinClosesAnOpenDialog)
{
    SceneObject* dialog = SceneObject::Create("Dialog");
    // The dialog stays inactive until its wrapper is set, so the popup doesn't become active
    // without it.
    dialog->SetActive(false);
    AutoFadeUI* wrapper = Panel("Wrapper", dialog);
    auto* popup = dialog->AddComponent<Popup>();
    StoredFields::SetField(popup, "_wrapper", Ref<AutoFadeUI>(wrapper));
    dialog->SetActive(true);
    StartLevelController();
    popup->ShowPopup(Zemu::Localization::LocalizedString("part"));
    // The dialog is fully open before the level is played, so that its closing can be put down to
    // the win.
    GameSeconds(FADE + FRAME);
    ASSERT_TRUE(popup->Open());
    double goal = PlayUntilGoal(0, 0);
    // Counted from the goal: the dialog fades at once and doesn't wait for the end screen.
    Until(goal, FADE + 2 * FRAME);
    EXPECT_FALSE(popup->Open()) << "the dialog fades out from the win on";
}

TEST_F(GameControllerWin, WinningALevelAgainWritesNothing)
{
    WriteSave("<Root><Part_01><Level_001>1</Level_001></Part_01><RemainingLives>5</RemainingLives>"
              "<LastLifeGainTime>01/01/0001 00:00:00</LastLifeGainTime><Jewels>10</Jewels></Root>");
    StartLevelController();
    CountSaveWrites();
    double goal = PlayUntilGoal(0, 0);
    // Three seconds are past the moments at which a first win stores its result, at 0.5 s, and
    // shows its jewels, at 2.25 s.
    Until(goal, 3);
    EXPECT_EQ(saveWrites, 0);
    EXPECT_TRUE(Shown(endScreen));
    EXPECT_FALSE(Shown(jewelGain));
    EXPECT_EQ(controller->JewelCount(), 10);
    EXPECT_EQ(controller->Trophies(), 1);
}

TEST_F(GameControllerWin, TheTwelfthTrophyAnnouncesPartTwoTwoSecondsLater)
{
    // Eleven trophies are one short of what part 2 needs; the win in level 12, index 11, brings
    // the last one.
    SaveCompleted(11);
    StartLevelController();
    ASSERT_EQ(controller->Trophies(), 11);
    ASSERT_TRUE(controller->IsPartLocked(1));
    double goal = PlayUntilGoal(0, 11);
    Until(goal, 0.5 + FRAME);
    EXPECT_EQ(controller->Trophies(), 12);
    EXPECT_FALSE(controller->IsPartLocked(1));
    // The end screen comes at 0.5 s and the announcement 2 s after it, hence 2.5 s from the goal.
    Until(goal, 2.5 - FRAME);
    EXPECT_EQ(unlockedPartText->Text(), "");
    EXPECT_FALSE(Shown(unlockScreen));
    Until(goal, 2.5 + 2 * FRAME);
    EXPECT_EQ(unlockedPartText->Text(), "Part II");
    EXPECT_TRUE(lockAnimator->IsTriggerSet(Animator::StringToHash("Unlock")));
    EXPECT_TRUE(Shown(unlockScreen));
    GameSeconds(FADE + FRAME);
    EXPECT_FALSE(Shown(endButtons));
    // While the announcement is open, the back action closes it and the end screen stays.
    controller->BackButton();
    GameSeconds(FADE + FRAME);
    EXPECT_FALSE(Shown(unlockScreen));
    EXPECT_TRUE(Shown(endButtons)) << "the back action brings the buttons back";
    EXPECT_TRUE(Shown(endScreen));
}

TEST_F(GameControllerWin, AdvancingFromTheLastLevelOfPartOneIntoAnOpenPartTwoShowsTheTransition)
{
    SaveCompleted(11);
    StartLevelController();
    double goal = PlayUntilGoal(0, 11);
    Until(goal, 0.5 + FRAME);
    ASSERT_TRUE(advance->Interactable());
    // The indices move on at once and the new board is placed a frame later, behind the
    // transition. The end screen stays until the transition has faded in, so the change of boards
    // is covered.
    controller->AdvanceLevel();
    EXPECT_EQ(controller->CurrentPartIndex(), 1);
    EXPECT_EQ(controller->CurrentLevelIndex(), 0);
    EXPECT_TRUE(Shown(transitionScreen));
    EXPECT_EQ(transitionText->Text(), "Part II");
    runtime.Advance(FRAME);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->Tiles().size(), 4u) << "the board of part 2";
    EXPECT_EQ(chapterText->Text(), "Part II\nLevel 1");
    // The advance came at about 0.5 s + FRAME, so this is two frames before the transition's fade
    // ends.
    Until(goal, 0.5 + FRAME + FADE - 2 * FRAME);
    EXPECT_TRUE(Shown(endScreen)) << "the end screen waits for the transition's fade";
    GameSeconds(FADE + 2 * FRAME);
    EXPECT_FALSE(Shown(endScreen));
}

// The number of levels completed beforehand, the index of the level won and whether the next one
// may then be entered.
struct AdvanceCase
{
    const char* name;
    int completed;
    int level;
    bool allowed;
};

class GameControllerAdvance : public GameControllerWin, public ::testing::WithParamInterface<AdvanceCase>
{
};

TEST_P(GameControllerAdvance, TheEndScreenOffersTheNextLevelOnlyWhenItIsOpen)
{
    SaveCompleted(GetParam().completed);
    StartLevelController();
    double goal = PlayUntilGoal(0, GetParam().level);
    Until(goal, 0.5 + FRAME);
    ASSERT_TRUE(Shown(endScreen));
    EXPECT_EQ(advance->Interactable(), GetParam().allowed);
    EXPECT_FLOAT_EQ(advance->TargetGraphic()->GetColor().a, GetParam().allowed ? 1.0f : 0.4f);
    // Called directly, past the button's state: the controller itself has to refuse a locked part
    // and stay on its level.
    controller->AdvanceLevel();
    EXPECT_EQ(controller->CurrentLevelIndex(), GetParam().allowed ? GetParam().level + 1 : GetParam().level);
    EXPECT_EQ(controller->CurrentPartIndex(), 0);
}

// Winning level 1 opens level 2. Winning level 12 with nothing else completed gives a single
// trophy, so part 2 stays locked.
INSTANTIATE_TEST_SUITE_P(GameController, GameControllerAdvance,
                         ::testing::Values(AdvanceCase{"WithinAPart", 0, 0, true},
                                           AdvanceCase{"IntoALockedPart", 0, 11, false}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(GameControllerWin, OutsideLevelTestingModeABoardLeftInTheSceneIsRemovedAtStart)
{
    auto placed = SceneFile::Build(FallingBall().Build());
    ASSERT_TRUE(placed) << placed.Error();
    // The Ref turns null once the board is destroyed, which is how the removal is seen below.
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
    // Made but not started yet, so the mode can be set before the frame of zero length starts the
    // controller.
    MakeLevelController();
    StoredFields::SetField(controller, "_levelTestingMode", true);
    runtime.Advance(0);
    LevelGrid* level = placed->front()->GetComponent<LevelGrid>();
    EXPECT_EQ(Level(), level);
    EXPECT_EQ(controller->MoveableObjects.size(), 1u);
    // The limit comes from the placed level itself and not from the level infos.
    EXPECT_EQ(counter->MaxAllowedMovesForCurrentLevel(), level->RequiredMoves());

    bool entered = false;
    // Listens on the placed board directly, as PlayUntilGoal would load a level of its own.
    level->GetComponentInChildren<EndTile>()->onBallEnter.Add([&] { entered = true; });
    for (int frame = 0; frame < 300 && !entered; ++frame)
        runtime.Advance(FRAME);
    ASSERT_TRUE(entered);
    Ref<LevelGrid> won = level;
    // Two frames past the half second: in this mode the win leads to a fresh copy of the level in
    // place of the end screen, with no jewels and no save file.
    GameSeconds(0.5 + 2 * FRAME);
    EXPECT_EQ(won, nullptr) << "a win restarts the level";
    ASSERT_NE(Level(), nullptr);
    EXPECT_FALSE(Shown(endScreen));
    EXPECT_FALSE(FileSystem::Exists(SavePath()));
    EXPECT_EQ(controller->JewelCount(), 0);
}

} // namespace
