/*
 * Puts balls in the stream of a fan and checks which of them gain speed along the row. The fan is
 * added to the builder in the constructor, and a test can add tiles before it calls Load. Forces
 * are read from the velocity after a known number of steps.
 */
#include "game/board/Ventilator.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/board/MagnetEffector.h"
#include "game/extensions/Extensions.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A fan of power 2 at the left of the middle row of a 3x3 board, blowing along the row.
class VentilatorTest : public Support::BoardFixture
{
protected:
    VentilatorTest() { builder.Fan(0, 1, 2); }
    Rigidbody2D* BallAt(const Vector2& position)
    {
        Rigidbody2D* ball = AddBall(position);
        Physics2D::SyncTransforms();
        return ball;
    }

    Support::LevelTemplateBuilder builder{3};
};

TEST_F(VentilatorTest, TheFanSpinsAndPushesTheFirstBodyOnItsRay)
{
    Load(builder);
    Rigidbody2D* near = BallAt({0.5f, 0});
    Rigidbody2D* far = BallAt({1.2f, 0});
    Steps(3);
    // Each step adds power 2 times the step's duration; the far ball gets nothing because the near
    // one is hit first.
    EXPECT_NEAR(near->Velocity().x, 3 * 2 * Time::FixedDeltaTime(), 1e-4);
    EXPECT_EQ(far->Velocity().x, 0);
    Transform* blade = TileAt(0, 1)->Trans()->Find("Blade");
    // The blade turns backwards from 360 by 35 degrees per second for each unit of power.
    EXPECT_NEAR(Extensions::LocalRotationZ(*blade), 360 - 3 * 2 * 35 * Time::FixedDeltaTime(), 1e-3);
}

TEST_F(VentilatorTest, ABodyAMagnetHoldsIsNotPushed)
{
    Load(builder);
    Rigidbody2D* ball = BallAt({0.5f, 0});
    // The effector alone is enough; no magnet needs to be on the board.
    ball->GetSceneObject()->AddComponent<MagnetEffector>();
    Steps(1);
    EXPECT_EQ(ball->Velocity().x, 0);
}

TEST_F(VentilatorTest, AWallShieldsWhatLiesBehindIt)
{
    // The pipe fills the centre cell, where the ball lies, so its wall is between fan and ball.
    builder.Tile(1, 1, TileTypes::Pipe);
    Load(builder);
    Rigidbody2D* shielded = BallAt({0, 0});
    Steps(1);
    EXPECT_EQ(shielded->Velocity().x, 0);
}

} // namespace
