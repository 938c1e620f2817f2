/*
 * Plays the game scene through scripted clicks, keys and a joystick, and judges it by which
 * objects are active and what they show. Time passes only when a test runs frames, so input is
 * scheduled first and takes effect in the frames after it. Apart from the check of the builder
 * itself, the tests load the scene, wait out the loading screen and then go from menu to menu,
 * with a pause after each click for the next screen to arrive. The pauses are game time, not
 * waiting.
 */
#include "tools/scene/GameSceneBuilder.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/ScriptedInput.h"
#include "engine/registration/EngineTypes.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Headless.h"
#include "engine/rendering/RenderSystem.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/SceneFile.h"
#include "engine/math/Color32.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "framework/core/registration/ZemuCoreTypes.h"
#include "game/board/LevelGrid.h"
#include "game/customization/CustomizationManager.h"
#include "game/customization/SO_BallColor.h"
#include "game/customization/SO_ColorScheme.h"
#include "game/flow/GameController.h"
#include "game/input/GamepadCursor.h"
#include "game/registration/GameTypes.h"
#include "game/tutorial/TutorialManager.h"

#include "support/EngineMatchers.h"
#include "support/TempDataFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace
{

using namespace Engine;

/// The game scene as the builder makes it, played headless in a tall picture on the shipped content.
class GameSceneTest : public ::testing::Test
{
protected:
    static constexpr double FRAME = 1.0 / 60;

    // The types are registered here, before Load turns the builder's scene into objects. The body
    // runs after all members exist, so the target's address can be handed on.
    GameSceneTest()
    {
        RegisterEngineTypes();
        Zemu::RegisterZemuCoreTypes();
        RegisterGameTypes();
        runtime.System<RenderSystem>().SetTarget(&target);
        runtime.System<PointerEvents>();
    }
    // The screen size is static and outlives the fixture, so it is set back to a wide picture for
    // the tests that follow in the same process.
    ~GameSceneTest() override { Screen::SetSize(1280, 720); }

    // A failed assertion here leaves only this helper, not the test that called it.
    void Load()
    {
        Scenes::GameSceneBuilder builder;
        Result<std::vector<SceneObject*>> roots = SceneFile::Build(builder.Build());
        ASSERT_TRUE(roots) << roots.Error();
    }
    // Runs whole frames until the time is reached, so a span shorter than a frame still runs one
    // and 0 runs none. The tests rely on this instead of a real clock, which keeps them
    // independent of the machine's speed.
    void Seconds(double seconds)
    {
        for (double passed = 0; passed < seconds; passed += FRAME)
            runtime.Advance(FRAME);
    }
    /// The active object named name, or null.
    static SceneObject* Find(const std::string& name)
    {
        // Goes depth first and stops at the first match. Where a name may occur more than once,
        // search below a known object with the other overload.
        for (SceneObject* root : SceneManager::AllRoots())
            if (SceneObject* found = Find(*root, name))
                return found;
        return nullptr;
    }
    static SceneObject* Find(SceneObject& object, const std::string& name)
    {
        // An inactive object hides its whole subtree. That is why null can stand for "this menu is
        // closed" in the tests, even if the object still exists.
        if (!object.ActiveInHierarchy())
            return nullptr;
        if (object.Name() == name)
            return &object;
        for (SceneObject* child : object.Children())
            if (SceneObject* found = Find(*child, name))
                return found;
        return nullptr;
    }
    /// Clicks the centre of the active UI object named name and runs the frames that deliver it.
    void Click(const std::string& name)
    {
        SceneObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        Click(*object);
    }
    /// Clicks the centre of the UI object and runs the frames that deliver it.
    void Click(SceneObject& object)
    {
        // The object has to carry a RectTransform. Its centre is in local units and goes through
        // the canvas to become the screen position that the input script expects.
        auto* rect = object.GetComponent<RectTransform>();
        Vector2 centre = rect->Rect().Center();
        Vector3 screen = Canvas::LocalToScreen(*rect).MultiplyPoint3x4({centre.x, centre.y, 0});
        // This only schedules the click for the next frame; the frames run afterwards deliver it.
        InputSystem::Current().Script().Click({screen.x, screen.y}, 0, ScriptedInput::NextFrame());
        Seconds(3 * FRAME);
    }
    /// Taps the active world object named name where the main camera shows it and lets the tap be taken.
    void Tap(const std::string& name)
    {
        SceneObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        // A tile lies in the world and not on a canvas, so the main camera turns its position into
        // screen coordinates.
        Vector3 screen = Camera::Main()->WorldToScreenPoint(object->GetTransform()->Position());
        InputSystem::Current().Script().Click({screen.x, screen.y}, 0, ScriptedInput::NextFrame());
        Seconds(3 * FRAME);
    }
    // Needs a controller in the scene, so call it after Load.
    GameController& Controller() const { return *GameController::Instance.Get(); }

    // Declared before the runtime, so it is built first and still exists while the runtime is torn
    // down.
    Support::TempDataFolder data;
    Runtime runtime;
    Headless target{720, 1280};
};

TEST_F(GameSceneTest, HoldsEveryComponentAndFieldItNames)
{
    // The constructor has registered these types already, so this test also depends on a second
    // registration being accepted.
    RegisterEngineTypes();
    Zemu::RegisterZemuCoreTypes();
    RegisterGameTypes();
    Scenes::GameSceneBuilder builder;
    builder.Build();
    // Check is asked after Build, and an empty list means it found nothing wrong.
    EXPECT_THAT(builder.Check(), ::testing::IsEmpty());
}

TEST_F(GameSceneTest, LeadsFromTheLoadingScreenThroughTheMenusToTheWonFirstLevel)
{
    // Opened before Load, so errors logged while the scene is built count as well.
    LogCapture capture;
    Load();
    // Bounds the loading screen from both sides: still there after one second, gone after four.
    Seconds(1);
    ASSERT_NE(Find("LoadingScreen"), nullptr);
    Seconds(3);
    EXPECT_EQ(Find("LoadingScreen"), nullptr);
    ASSERT_NE(Find("MainMenu"), nullptr);

    Click("PlayButton");
    Seconds(1.5);
    ASSERT_NE(Find("PartMenu"), nullptr);
    Click("Part_01");
    Seconds(1.5);
    ASSERT_NE(Find("LevelMenu"), nullptr);
    Click("Level_001");
    Seconds(2);
    ASSERT_NE(Controller().CurrentLevel.Get(), nullptr);
    // Indices count from 0 while the names count from 1, so Part_01 and Level_001 are both index
    // 0.
    EXPECT_EQ(Controller().CurrentPartIndex(), 0);
    EXPECT_EQ(Controller().CurrentLevelIndex(), 0);
    ASSERT_NE(Find("MoveCounter"), nullptr);
    EXPECT_EQ(Find("Menus"), nullptr);

    // The first level teaches first: two tile turns (the crossing in the middle, which turning leaves as it
    // is) bring the rotate buttons in. Then it is solved by two turns of the board to the left.
    TutorialManager* tutorial = TutorialManager::Instance.Get();
    ASSERT_TRUE(tutorial && tutorial->IsTeaching());
    EXPECT_EQ(Find("RotateLeftButton"), nullptr);
    ASSERT_NE(Find("TutorialText"), nullptr);
    EXPECT_EQ(Find("TutorialText")->GetComponent<RichTextLabel>()->Text(), "Tap a tile to turn it.");
    Tap("Tile_1_1");
    Seconds(0.5);
    Tap("Tile_1_1");
    Seconds(1);
    // Click asserts that the button is active, so this also proves that the two tile turns brought
    // it in.
    Click("RotateLeftButton");
    Seconds(2);
    Click("RotateLeftButton");
    // Leaves time for the turn, the ball's fall and the end screen.
    Seconds(6);
    EXPECT_NE(Find("EndScreen"), nullptr);
    EXPECT_TRUE(Controller().HasLevelTrophy(0, 0));
    EXPECT_EQ(tutorial->CurrentStep(), TutorialStep::End);
    // Exactly one level's gain, so the player has to start without jewels and be paid only once.
    EXPECT_EQ(Controller().JewelCount(), GameController::JEWELS_PER_LEVEL_GAIN);
    EXPECT_THAT(capture.Messages(LogLevel::Error), ::testing::IsEmpty());
}

TEST_F(GameSceneTest, AGamepadConnectedDuringALevelLaysItsCursorOnTheStartTile)
{
    Load();
    Seconds(4);
    Click("PlayButton");
    Seconds(1.5);
    Click("Part_01");
    Seconds(1.5);
    Click("Level_001");
    Seconds(2);
    ASSERT_NE(Controller().CurrentLevel.Get(), nullptr);
    // Checked before the joystick is connected, so that the cursor found later can only come from
    // connecting it.
    EXPECT_EQ(Controller().PlacedGamepadCursor(), nullptr);

    InputSystem::Current().Script().ConnectJoystick(1, "Test Pad", ScriptedInput::NextFrame());
    Seconds(0.2);
    GamepadCursor* cursor = Controller().PlacedGamepadCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->GetSceneObject()->ActiveInHierarchy());
    // The first level's start tile is the middle one of the bottom row.
    ASSERT_NE(Find("Tile_1_0"), nullptr);
    EXPECT_THAT(cursor->GetTransform()->Position(), IsNear(Find("Tile_1_0")->GetTransform()->Position()));
}

TEST_F(GameSceneTest, OpensTheColourSchemeShopFromTheMainMenuAndLeavesItWithTheSavedScheme)
{
    LogCapture capture;
    Load();
    Seconds(4);
    Click("ShopButton");
    Seconds(1.5);
    Click("ColorSchemeRow");
    Seconds(2);
    SceneObject* shop = Find("ColorSchemeShop");
    ASSERT_NE(shop, nullptr);
    SceneObject* items = Find(*shop, "Items");
    ASSERT_NE(items, nullptr);
    std::vector<std::string> rows;
    // Each row becomes its name and status in one string, so a single ordered comparison covers
    // the order, the names and the prices.
    for (SceneObject* row : items->Children())
        rows.push_back(Find(*row, "Name")->GetComponent<RichTextLabel>()->Text() + " " +
                       Find(*row, "Status")->GetComponent<RichTextLabel>()->Text());
    const std::string jewel = " <sprite=\"jewels\" index=0 tint=1>";
    EXPECT_THAT(rows, ::testing::ElementsAre("Midnight X", "Sunrise 40" + jewel, "Forest 60" + jewel,
                                             "Glacier 80" + jewel, "Aurora 150" + jewel, "Neon 200" + jewel));

    // A tap on the second row brings it onto the selection line, which previews it.
    Click(*items->Child(1));
    Seconds(1);
    CustomizationManager& manager = *CustomizationManager::Instance.Get();
    // Previewing already changes the manager's current scheme, though nothing has been bought.
    EXPECT_EQ(manager.CurrentColorScheme()->Name(), "Sunrise");
    // Searched inside the shop, so a BackButton elsewhere in the scene can't be clicked by
    // mistake.
    SceneObject* back = Find(*shop, "BackButton");
    ASSERT_NE(back, nullptr);
    Click(*back);
    Seconds(1.5);
    EXPECT_EQ(Find("ColorSchemeShop"), nullptr);
    // Leaving drops the preview and returns to the saved scheme.
    EXPECT_EQ(manager.CurrentColorScheme()->Name(), "Midnight");
    EXPECT_THAT(capture.Messages(LogLevel::Error), ::testing::IsEmpty());
}

TEST_F(GameSceneTest, TheTitleDotShowsTheBallColourBrowsedInItsShop)
{
    Load();
    Seconds(4);
    Click("ShopButton");
    Seconds(1.5);
    // The second row comes onto the selection line first, then opens its shop.
    Click("BallColorRow");
    Seconds(1.5);
    Click("BallColorRow");
    Seconds(2);
    SceneObject* shop = Find("BallColorShop");
    ASSERT_NE(shop, nullptr);
    CustomizationManager& manager = *CustomizationManager::Instance.Get();
    // Looks the dot up anew on each call, so it reads the colour of that moment. Both sides go
    // through Color32 and are compared in whole channel steps, not as floats.
    auto dotColour = [&] { return Color32(Find("TitleDot")->GetComponent<Image>()->GetColor()); };
    EXPECT_EQ(dotColour(), Color32(manager.CurrentBallColor()->Color()));
    Click(*Find(*shop, "Items")->Child(1));
    Seconds(1);
    EXPECT_EQ(manager.CurrentBallColor()->Name(), "Amber");
    EXPECT_EQ(dotColour(), Color32(manager.CurrentBallColor()->Color()));
}

TEST_F(GameSceneTest, TheFadedRowsOfALongListLeaveTheBackButtonToItsClick)
{
    Load();
    Seconds(4);
    Click("ShopButton");
    Seconds(1.5);
    Click("ColorSchemeRow");
    Seconds(2);
    SceneObject* shop = Find("ColorSchemeShop");
    ASSERT_NE(shop, nullptr);
    // The first row is on the line, so the list's last rows hang down to the back button.
    Click(*Find(*shop, "BackButton"));
    Seconds(1.5);
    // Had a faded row taken the click, the shop would still be open.
    EXPECT_EQ(Find("ColorSchemeShop"), nullptr);
}

TEST_F(GameSceneTest, OpensTheOptionsAndTheLanguagesAndSwitchesTheSoundFromItsRow)
{
    LogCapture capture;
    Load();
    Seconds(4);
    Click("OptionsButton");
    Seconds(1);
    ASSERT_NE(Find("OptionsMenu"), nullptr);
    EXPECT_EQ(Find("SoundRow")
                  ->GetTransform()
                  ->Find("Text")
                  ->GetSceneObject()
                  ->GetComponent<RichTextLabel>()
                  ->Text(),
              "Sound: On");

    Click("LanguageRow");
    Seconds(1);
    ASSERT_NE(Find("LanguageMenu"), nullptr);
    // The count is fixed, so a new language has to raise it here too.
    EXPECT_EQ(Find("LanguageMenu")->GetTransform()->Find("List/Items")->ChildCount(), 6)
        << "a row per language";
    // Press and release are both scheduled before any frame runs, one frame apart, so the key is
    // down for a frame of its own.
    InputSystem::Current().Script().PressKey(KeyCode::Escape, ScriptedInput::NextFrame());
    InputSystem::Current().Script().ReleaseKey(KeyCode::Escape, ScriptedInput::NextFrame() + 1);
    Seconds(1);
    // Escape leads back a single step, to the options and not to the main menu.
    ASSERT_NE(Find("OptionsMenu"), nullptr);

    // A row off the line comes onto it with a first tap and is chosen with a second.
    Click("SoundRow");
    Seconds(1);
    Click("SoundRow");
    Seconds(0.5);
    EXPECT_EQ(Find("SoundRow")
                  ->GetTransform()
                  ->Find("Text")
                  ->GetSceneObject()
                  ->GetComponent<RichTextLabel>()
                  ->Text(),
              "Sound: Off");

    Click("BackButton");
    Seconds(1);
    EXPECT_NE(Find("MainMenu"), nullptr);
    EXPECT_THAT(capture.Messages(LogLevel::Error), ::testing::IsEmpty());
    // This test also rules out warnings, where the others that capture the log look only at
    // errors.
    EXPECT_THAT(capture.Messages(LogLevel::Warning), ::testing::IsEmpty());
}

} // namespace
