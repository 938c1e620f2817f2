/*
 * Checks when the game controller puts a gamepad cursor on the level and when it takes it away.
 * The cursor depends on two things, a loaded level and a connected gamepad, and the tests change
 * one while the other stays. It can be placed by SetupLevel, by a direct call of
 * PlaceGamepadCursor, or by a physics step that notices the gamepad.
 */
#include "game/flow/GameController.h"

#include "game/board/LevelGrid.h"
#include "game/input/GamepadCursor.h"

#include "game/input/GamepadFixture.h"

#include <gtest/gtest.h>

namespace
{

class GameControllerGamepadCursorTest : public Support::GamepadFixture
{
protected:
    GameControllerGamepadCursorTest()
    {
        StoredFields::SetField(controller, "_gamepadCursorTemplate",
                               Engine::Ref<GamepadCursor>(CursorTemplate()));
    }
    LevelGrid* LoadLevel()
    {
        Support::LevelTemplateBuilder builder(3);
        builder.Start(1, 0);
        return Load(builder);
    }
    std::size_t CursorsOn(const LevelGrid* level) const
    {
        // Counts in the level's own objects and doesn't ask the controller, so a second cursor or
        // one left behind is noticed.
        return level->GetSceneObject()->GetComponentsInChildren<GamepadCursor>(true).size();
    }
};

TEST_F(GameControllerGamepadCursorTest, TheSetUpPlacesOneCursorOnTheLevelOnlyWhileAGamepadIsConnected)
{
    LevelGrid* level = LoadLevel();
    controller->SetupLevel();
    EXPECT_EQ(controller->PlacedGamepadCursor(), nullptr);

    PlugIn();
    controller->SetupLevel();
    // Asks for a cursor again right after the set-up; the count of 1 below shows that the call
    // adds no second one.
    controller->PlaceGamepadCursor();
    GamepadCursor* cursor = controller->PlacedGamepadCursor();
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->GetSceneObject()->Parent(), level->GetSceneObject());
    EXPECT_EQ(CursorsOn(level), 1u);
}

TEST_F(GameControllerGamepadCursorTest, PlacesAndRemovesTheCursorAsGamepadsComeAndGoDuringALevel)
{
    LevelGrid* level = LoadLevel();
    PlugIn();
    // No set-up or placing call is made here: the step alone must bring the cursor.
    PhysicsSteps(1);
    ASSERT_NE(controller->PlacedGamepadCursor(), nullptr);
    EXPECT_EQ(CursorsOn(level), 1u);

    Unplug();
    PhysicsSteps(1);
    EXPECT_EQ(controller->PlacedGamepadCursor(), nullptr);
    EXPECT_EQ(CursorsOn(level), 0u);

    PlugIn();
    PhysicsSteps(1);
    EXPECT_EQ(CursorsOn(level), 1u);
}

TEST_F(GameControllerGamepadCursorTest, TheCursorGoesWithItsLevelAndNoneIsPlacedWithoutOne)
{
    LevelGrid* level = LoadLevel();
    PlugIn();
    controller->PlaceGamepadCursor();
    Engine::Object::Destroy(level->GetSceneObject());
    Frames(1);
    EXPECT_EQ(controller->PlacedGamepadCursor(), nullptr);

    // The step while unplugged lets the controller see the gamepad go, so plugging it in again
    // counts as a new connection, this time without a level.
    Unplug();
    PhysicsSteps(1);
    PlugIn();
    PhysicsSteps(1);
    EXPECT_EQ(controller->PlacedGamepadCursor(), nullptr);
}

} // namespace
