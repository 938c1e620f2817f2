/*
 * Checks how equipping a colour scheme brings grid animators into the scene and takes them away
 * again. The tests drive the customization manager, let game time or frames pass, then read the
 * current colour through the static lookup and search the scene for the animator objects.
 */
#include "game/customization/ColorSchemeAnimator.h"

#include "engine/core/SceneManager.h"

#include "game/customization/CustomizationFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;

class ColorSchemeAnimatorTest : public Support::CustomizationFixture
{
protected:
    static std::vector<SceneObject*> AnimatorObjects()
    {
        std::vector<SceneObject*> objects;
        for (ColorSchemeAnimator* animator : SceneManager::FindObjectsOfType<ColorSchemeAnimator>())
            objects.push_back(animator->GetSceneObject());
        return objects;
    }
};

TEST_F(ColorSchemeAnimatorTest, ThreeGridColoursCycleInOneAnimatorKeptAcrossScenes)
{
    CustomizationManager* manager = StartManager();
    EXPECT_TRUE(AnimatorObjects().empty());
    manager->EquipItem(SchemeOf("sunset"), true);
    ASSERT_EQ(AnimatorObjects().size(), 1u);
    SceneObject* object = AnimatorObjects().front();
    EXPECT_EQ(object->Name(), "ColorSchemeAnimator - Grid");
    EXPECT_EQ(object->GetScene(), SceneManager::KeepAliveScene());
    EXPECT_EQ(ColorSchemeAnimator::GetColor(ColorElementType::Grid), GRID_0);

    const Color halfway[] = {Color::Lerp(GRID_0, GRID_1, 0.5f), Color::Lerp(GRID_1, GRID_2, 0.5f),
                             Color::Lerp(GRID_2, GRID_0, 0.5f), Color::Lerp(GRID_0, GRID_1, 0.5f)};
    const Color reached[] = {GRID_1, GRID_2, GRID_0, GRID_1};
    // Sunset takes 2 seconds from one grid colour to the next, so each turn samples the midpoint
    // after 1 second and the target after 2. The third turn goes from blue back to red, and the
    // fourth shows the cycle starting over.
    for (int step = 0; step < 4; ++step)
    {
        GameSeconds(1);
        EXPECT_THAT(ColorSchemeAnimator::GetColor(ColorElementType::Grid), IsNear(halfway[step], 0.03f))
            << step;
        GameSeconds(1);
        EXPECT_THAT(ColorSchemeAnimator::GetColor(ColorElementType::Grid), IsNear(reached[step], 0.03f))
            << step;
    }
    // Pipe has no animator, so the lookup gives the default colour instead of failing.
    EXPECT_EQ(ColorSchemeAnimator::GetColor(ColorElementType::Pipe), Color());
}

TEST_F(ColorSchemeAnimatorTest, AStillSchemeRemovesEveryAnimator)
{
    CustomizationManager* manager = StartManager();
    manager->EquipItem(SchemeOf("sunset"), true);
    GameSeconds(0.5);
    manager->EquipItem(SchemeOf("ocean"), true);
    // The lookup must be empty at once; the objects are searched for a frame later, which gives
    // destroyed ones time to go.
    EXPECT_EQ(ColorSchemeAnimator::GetColor(ColorElementType::Grid), Color());
    Frames(1);
    EXPECT_TRUE(AnimatorObjects().empty());
}

TEST_F(ColorSchemeAnimatorTest, EveryChangeReplacesTheAnimatorsAsAWhole)
{
    CustomizationManager* manager = StartManager();
    manager->BuyItem(SchemeOf("sunset"));
    GameSeconds(1);
    // After a second the grid is halfway from red to green. Reading exactly GRID_0 again shows
    // that a new animator started over and the old one did not run on.
    manager->EquipCurrentlySavedColorScheme();
    Frames(1);
    ASSERT_EQ(AnimatorObjects().size(), 1u);
    EXPECT_EQ(ColorSchemeAnimator::GetColor(ColorElementType::Grid), GRID_0);
}

} // namespace
