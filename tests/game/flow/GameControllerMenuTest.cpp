/*
 * Checks the controller outside a level: when the main menu opens after launch, how the part and
 * level lists are filled and locked, how the start and back buttons move between screens, and when
 * the sound settings reach their file. Level infos, save file and templates are prepared before
 * the controller starts. Navigation tests press a button and then let the fades run before they
 * look at the screens or press again.
 */
#include "engine/ads/AdService.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/RichTextLabel.h"

#include "game/flow/MenuFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace
{

using namespace Engine;

// The start gate

struct GateCase
{
    const char* name;
    // Game time at which the ad service reports that it is initialized; none: it never reports.
    std::optional<double> reportAt;
    /// When the menu opens; none: it never does.
    std::optional<double> opensAt;
};

class GameControllerStartGateTest : public Support::MenuFixture,
                                    public ::testing::WithParamInterface<GateCase>
{
};

// Runs frame by frame, sends the report at its time and notes the game time at which the main menu
// becomes the current one.
TEST_P(GameControllerStartGateTest, OpensTheMenuThreeSecondsAfterLaunchOrAtOnceWhenThatIsNear)
{
    SetLevelInfo({{1}});
    MakeMenuController();
    runtime.Advance(0);
    ASSERT_TRUE(loading->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(dialogText->Text(), "Loading");

    std::optional<double> openedAt;
    bool reported = false;
    // The frame limit ends the case in which the menu never opens.
    for (int frame = 0; frame < 5 * 60 && !openedAt; ++frame)
    {
        // The small tolerance keeps rounding in the summed frame times from delaying the report by
        // a frame.
        if (GetParam().reportAt && !reported && Time::GameTime() >= *GetParam().reportAt - 1e-9)
        {
            reported = true;
            // The test raises the event itself, in place of the service.
            AdService::Current().Initialized.Invoke(true, AdServiceError{});
        }
        if (controller->CurrentMenu() == mainMenu)
            openedAt = Time::GameTime();
        Frames(1);
    }
    ASSERT_EQ(openedAt.has_value(), GetParam().opensAt.has_value());
    if (!openedAt)
    {
        EXPECT_TRUE(loading->GetSceneObject()->ActiveSelf());
        return;
    }
    // The opening is only seen on whole frames, so it may differ from the expected time by a frame
    // and a half.
    EXPECT_NEAR(*openedAt, *GetParam().opensAt, 1.5 * FRAME);
    EXPECT_FALSE(loading->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Shown(mainMenu));
}

// A report at 1.2 s is early, so the menu waits until 3 s. Reports at 2.5 s and 2.6 s are near
// enough to open it at once. Without a report the loading screen stays for the whole run.
INSTANTIATE_TEST_SUITE_P(Reports, GameControllerStartGateTest,
                         ::testing::Values(GateCase{"At1_2", 1.2, 3.0}, GateCase{"At2_5", 2.5, 2.5},
                                           GateCase{"At2_6", 2.6, 2.6},
                                           GateCase{"Never", std::nullopt, std::nullopt}),
                         [](const auto& entry) { return std::string(entry.param.name); });

// Lists and locks

class GameControllerMenuTest : public Support::MenuFixture
{
protected:
    /// Three parts of 10, 12 and 8 levels; the save file stores levels 1 to 4 of part 1 as completed.
    void OpenThreeParts()
    {
        SetLevelInfo({std::vector<int>(10, 1), std::vector<int>(12, 1), std::vector<int>(8, 1)});
        // Parts 2 and 3 have no element here, so none of their levels counts as completed.
        WriteSave(
            "<Root><Part_01><Level_001>1</Level_001><Level_002>1</Level_002><Level_003>1</Level_003>"
            "<Level_004>1</Level_004></Part_01><RemainingLives>5</RemainingLives><Jewels>0</Jewels></Root>");
        OpenMenu();
    }
};

TEST_F(GameControllerMenuTest, MakesARowPerPartAndPerLevelOfTheLongestPart)
{
    OpenThreeParts();
    ASSERT_EQ(controller->PartEntries.size(), 3u);
    const char* names[] = {"Part_01", "Part_02", "Part_03"};
    // Trophies needed to open each part.
    const char* requirements[] = {"0", "12", "25"};
    const char* titles[] = {"Part I", "Part II", "Part III"};
    for (std::size_t part = 0; part < 3; ++part)
    {
        SceneObject* row = controller->PartEntries[part]->GetSceneObject();
        EXPECT_EQ(row->Name(), names[part]);
        EXPECT_EQ(row->GetTransform()->Parent(), partList->ItemContainer());
        EXPECT_EQ(
            row->GetTransform()->Find("Requirement")->GetSceneObject()->GetComponent<RichTextLabel>()->Text(),
            requirements[part]);
        EXPECT_EQ(controller->PartEntries[part]->MainText(), titles[part]);
    }
    // The level rows are shared by the parts: the longest part sets their number, 12, rather than
    // the sum of 30.
    ASSERT_EQ(controller->LevelEntries.size(), 12u);
    EXPECT_EQ(controller->LevelEntries[0]->GetSceneObject()->Name(), "Level_001");
    EXPECT_EQ(controller->LevelEntries[11]->GetSceneObject()->Name(), "Level_012");
    EXPECT_EQ(controller->LevelEntries[4]->MainText(), "Level 5");
    // The index counts from 0, and the text is made even for a part beyond the three that exist.
    EXPECT_EQ(controller->GetPartDisplayText(3), "Part IV");
    // Lives are unlimited whatever the save file stores, here 5.
    EXPECT_EQ(lives->Text(), "<size=80>∞</size>");
    EXPECT_EQ(controller->RemainingLives(), std::numeric_limits<int>::max());
}

TEST_F(GameControllerMenuTest, LocksPartsByTrophiesAndLevelsByTheOneBefore)
{
    OpenThreeParts();
    // Replaces the 4 trophies from the save file. 14 reaches the 12 for part 2 but not the 25 for
    // part 3.
    controller->SetTrophies(14);
    controller->UpdatePartList();
    EXPECT_FALSE(controller->PartEntries[0]->IsLocked());
    EXPECT_FALSE(controller->PartEntries[1]->IsLocked());
    EXPECT_TRUE(controller->PartEntries[2]->IsLocked());

    controller->SetCurrentLevel(0, 0);
    controller->UpdateLevelList();
    EXPECT_FALSE(controller->LevelEntries[0]->IsLocked());
    // Row 4 is level 5, open because level 4 is completed. Row 5 is level 6, locked because level
    // 5 isn't.
    EXPECT_FALSE(controller->LevelEntries[4]->IsLocked()) << "level 4 is completed";
    EXPECT_TRUE(controller->LevelEntries[5]->IsLocked());
    EXPECT_FALSE(controller->IsLevelLocked(1, 0)) << "the first level of every part is open";
    EXPECT_TRUE(controller->IsLevelLocked(1, 1));
}

TEST_F(GameControllerMenuTest, TheLevelListOfAPartShowsItsLevelsAndHidesTheRest)
{
    OpenThreeParts();
    // Part 3 uses eight of the twelve rows, so row 8 is the first hidden one.
    controller->SetCurrentLevel(2, 0);
    controller->UpdateLevelList();
    int shown = 0;
    for (const Ref<LevelEntry>& row : controller->LevelEntries)
        shown += row->GetSceneObject()->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 8);
    EXPECT_FALSE(controller->LevelEntries[8]->GetSceneObject()->ActiveSelf());
}

// Start and back

TEST_F(GameControllerMenuTest, StartLeadsFromTheMainMenuThroughThePartsAndLevelsIntoALevel)
{
    SetLevelInfo({{3}});
    AddLevel(1, 1, RestingBall());
    OpenMenu();
    Fades();
    // With one part and one level there is nothing to scroll: each press takes the only entry of
    // the list.
    controller->StartButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), partMenu);
    EXPECT_FALSE(Shown(mainMenu));

    controller->StartButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), levelMenu);
    EXPECT_EQ(controller->CurrentPartIndex(), 0);

    controller->StartButton();
    Fades();
    // No menu is current while a level is played.
    EXPECT_EQ(controller->CurrentMenu(), nullptr);
    EXPECT_TRUE(Shown(gameScreen));
    EXPECT_FALSE(Shown(menus));
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(controller->CurrentLevelIndex(), 0);
}

TEST_F(GameControllerMenuTest, BackLeadsOneScreenUpAndQuitsOnTheMainMenu)
{
    // Part 2 needs no template, as the test only visits its level list.
    SetLevelInfo({{3}, {3}});
    AddLevel(1, 1, RestingBall());
    OpenMenu();
    Fades();
    controller->OptionButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), optionsMenu);
    controller->BackButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), mainMenu);

    controller->StartButton();
    Fades();
    // Part 2 opens at 12 trophies; with fewer, its level list would stay out of reach.
    controller->SetTrophies(12);
    controller->UpdatePartList();
    // The start button acts on the entry the list is centred on, so scrolling chooses the part.
    partList->ScrollToIndex(1);
    controller->StartButton();
    Fades();
    ASSERT_EQ(controller->CurrentMenu(), levelMenu);
    controller->BackButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), partMenu);
    EXPECT_EQ(partList->GetSelectedChildIndex(), 1) << "the list is centred on the current part";

    // Goes back to part 1, the one with a template, to enter a level and leave it again.
    partList->ScrollToIndex(0);
    controller->StartButton();
    Fades();
    controller->StartButton();
    Fades();
    ASSERT_NE(Level(), nullptr);
    controller->BackButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), levelMenu);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_TRUE(Shown(menus));

    controller->BackButton();
    Fades();
    controller->BackButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), mainMenu);
    // Checked just before the last press, so the quit request must come from the back button on
    // the main menu and not from an earlier step.
    EXPECT_FALSE(Application::QuitRequested());
    controller->BackButton();
    EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(GameControllerMenuTest, AMenuChangeWhileTheDialogIsOpenIsIgnored)
{
    SetLevelInfo({{1}});
    OpenMenu();
    Fades();
    // The open dialog blocks the change itself, not just its display: the current menu stays the
    // same after the fades.
    popup->ShowPopup(Zemu::Localization::LocalizedString("Hello"));
    controller->OptionButton();
    Fades();
    EXPECT_EQ(controller->CurrentMenu(), mainMenu);
    EXPECT_FALSE(Shown(optionsMenu));
}

// Music and sound

TEST_F(GameControllerMenuTest, StoredMusicOffKeepsTheMusicSilentAndLabelsIt)
{
    SetLevelInfo({{1}});
    // Set before the menu opens, so the controller finds music switched off when it starts.
    settings->SetMusic(false);
    OpenMenu();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(settings->Music());
    EXPECT_EQ(musicLabel->Text(), "Music off");
    EXPECT_EQ(soundLabel->Text(), "Sound on");
}

TEST_F(GameControllerMenuTest, TogglesChangeTheSettingsInMemoryAndTheFileOnlyAtPause)
{
    SetLevelInfo({{1}});
    OpenMenu();
    // The file's text before the toggles is kept, to show that they leave it alone and that the
    // pause changes it.
    std::string before = FileSystem::ReadAllText(PathManager::GetSettingsFilePath()).Value();
    controller->ToggleMusic();
    controller->ToggleSound();
    EXPECT_FALSE(settings->Music());
    EXPECT_FALSE(settings->Sound());
    EXPECT_EQ(musicLabel->Text(), "Music off");
    EXPECT_EQ(soundLabel->Text(), "Sound off");
    EXPECT_EQ(FileSystem::ReadAllText(PathManager::GetSettingsFilePath()).Value(), before);

    runtime.NotifyPause(true);
    EXPECT_NE(FileSystem::ReadAllText(PathManager::GetSettingsFilePath()).Value(), before);
}

} // namespace
