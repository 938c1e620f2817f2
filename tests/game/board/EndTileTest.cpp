/*
 * Checks what a goal does with a ball that reaches it: count a win, play its sound, start the
 * camera's ripple and, for a ball that came in rising, hold it once it falls back. The outcome
 * unfolds over physics steps, so the tests drop or throw a ball, step, and read the win count and
 * the body's state.
 */
#include "game/board/EndTile.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"
#include "game/effects/RippleImageEffect.h"
#include "game/sound/SoundHolder.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// One goal tile (open upwards) at the origin, its sound set, counting its wins.
class EndTileTest : public Support::BoardFixture
{
protected:
    EndTileTest()
    {
        Load(Support::LevelTemplateBuilder(1).Goal(0, 0));
        goal = Level()->GetComponentInChildren<EndTile>();
        StoredFields::SetField(goal->GetComponent<SoundHolder>(), "_clip", Ref<AudioClip>(&click));
        goal->onBallEnter.Add([this] { ++wins; });
    }

    EndTile* goal = nullptr;
    int wins = 0;
};

TEST_F(EndTileTest, ABallThatEntersRisingIsHeldTheStepItFallsAtMinusHalf)
{
    Rigidbody2D* ball = AddBall({0, -0.05f});
    ball->SetVelocity({0, 2.9f});
    Steps(1);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(PlayingVolumes().size(), 1u);

    int step = 1;
    // The limit of 60 steps ends the loop if the ball doesn't fall; the assertion after it then
    // fails.
    while (ball->Velocity().y > -0.5f && step < 60)
    {
        EXPECT_FALSE(ball->IsKinematic()) << "step " << step;
        Steps(1);
        ++step;
    }
    ASSERT_LE(ball->Velocity().y, -0.5f);
    // The ball is still free when its speed first reads -0.5 or lower; the following step holds
    // it.
    Steps(1);
    EXPECT_TRUE(ball->IsKinematic());
    EXPECT_THAT(ball->Velocity(), IsNear(Vector2::Zero()));
    Vector2 held = ball->Position();
    Steps(10);
    EXPECT_THAT(ball->Position(), IsNear(held));
    EXPECT_EQ(wins, 1);
}

TEST_F(EndTileTest, ABallThatEntersFallingWinsButIsNotHeld)
{
    Rigidbody2D* ball = AddBall({0, 0.6f});
    Steps(30);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(ball->IsKinematic());
}

TEST_F(EndTileTest, OtherBodiesAreIgnored)
{
    // The drop is the same as in the falling test, so the tag alone makes the difference. It
    // changes before the first step, ahead of any contact.
    AddBall({0, 0.6f})->GetSceneObject()->SetTag("Untagged");
    Steps(30);
    EXPECT_EQ(wins, 0);
    EXPECT_TRUE(PlayingVolumes().empty());
}

TEST_F(EndTileTest, TheGoalStartsTheMainCamerasRippleAtItsPosition)
{
    auto* ripple = camera->GetSceneObject()->AddComponent<RippleImageEffect>();
    Material material("Ripple", Material::RIPPLE_SHADER);
    StoredFields::SetField(ripple, "_effectMaterial", Ref<Material>(&material));

    AddBall({0, 0.6f});
    Steps(10);
    EXPECT_EQ(wins, 1);
    // The goal at the origin appears in the middle of the view, which is 0.5, 0.5 as fractions of
    // the screen.
    EXPECT_THAT(material.GetVector("_Center"), IsNear(Vector4(0.5f, 0.5f, 0, 0)));
    EXPECT_GT(material.GetFloat("_Radius"), 0);
}

} // namespace
