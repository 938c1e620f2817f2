/*
 * Places a ball on or near the rays of two crossing magnets and checks how it is captured, pulled
 * and released. A holding magnet shows up as one MagnetEffector on the ball, and the ball's
 * gravity scale is 0 as long as at least one is present. The tests set position and velocity, run
 * steps, then read effectors, gravity and velocity.
 */
#include "game/board/Magnet.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "game/board/MagnetEffector.h"

#include "game/board/BoardFixture.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// A 3x3 board: a magnet at the left of the middle row pulling along it, and one at the bottom of the
/// middle column pulling along that; their rays cross in the centre.
class MagnetTest : public Support::BoardFixture
{
protected:
    MagnetTest()
    {
        // The third argument is the strength and the fourth the facing in degrees: across pulls
        // with 3 towards the left, up with 1 downwards.
        Load(Support::LevelTemplateBuilder(3).Magnet(0, 1, 3, 0).Magnet(1, 0, 1, 90));
        across = TileAt(0, 1)->GetComponent<Magnet>();
        up = TileAt(1, 0)->GetComponent<Magnet>();
    }
    /// A ball at position moving at velocity as the next physics step begins.
    Rigidbody2D* BallAt(const Vector2& position, const Vector2& velocity = {})
    {
        Rigidbody2D* ball = AddBall(position);
        ball->SetVelocity(velocity);
        // Without this the physics queries of the next step could still miss the new ball.
        Physics2D::SyncTransforms();
        return ball;
    }
    static int Effectors(const Rigidbody2D* ball)
    {
        return static_cast<int>(ball->GetComponents<MagnetEffector>().size());
    }

    Magnet* across = nullptr;
    Magnet* up = nullptr;
};

struct CaptureCase
{
    const char* name;
    float speed;
    // Height above the horizontal ray, which runs along y = 0.
    float offset;
    bool captured;
};

class MagnetCapture : public MagnetTest, public ::testing::WithParamInterface<CaptureCase>
{
};

TEST_P(MagnetCapture, FastBodiesAreCapturedOnlyCloseToTheirCentre)
{
    const CaptureCase& capture = GetParam();
    // At x = 1.9 the ball is far from the vertical ray, so across alone can hold it and one
    // effector is the most to expect. It moves down, towards the ray.
    Rigidbody2D* ball = BallAt({1.9f, capture.offset}, {0, -capture.speed});
    Steps(1);
    EXPECT_EQ(Effectors(ball), capture.captured ? 1 : 0);
    EXPECT_EQ(ball->GravityScale(), capture.captured ? 0.0f : 1.0f);
    if (capture.captured)
    {
        EXPECT_NEAR(ball->Velocity().y, 0, 1e-5) << "the capture stops the body";
    }
}

// The reach depends on speed. At rest 0.15 is captured and 0.25 is not; at speed 5 only 0.05 is
// close enough; at speed 20 an offset of 0.15 is captured again.
INSTANTIATE_TEST_SUITE_P(Speeds, MagnetCapture,
                         ::testing::Values(CaptureCase{"RestingOffCentre", 0, 0.15f, true},
                                           CaptureCase{"SlowOnCentre", 5, 0.05f, true},
                                           CaptureCase{"SlowOffCentre", 5, 0.15f, false},
                                           CaptureCase{"FastOffCentre", 20, 0.15f, true},
                                           CaptureCase{"Missed", 0, 0.25f, false}),
                         [](const auto& entry) { return std::string(entry.param.name); });

TEST_F(MagnetTest, TwoMagnetsPullTogetherAndGravityReturnsWithTheLastOne)
{
    Rigidbody2D* ball = BallAt({0, 0});
    Steps(1);
    EXPECT_EQ(Effectors(ball), 2);
    EXPECT_EQ(ball->GravityScale(), 0);
    // One step adds strength times the step's duration along each ray, so both pulls show in a
    // single velocity.
    EXPECT_THAT(ball->Velocity(), IsNear(Vector2(-3, -1) * Time::FixedDeltaTime()));
    EXPECT_FALSE(across->BlockedByPriority(*ball)) << "the newest effector has priority";
    // Being blocked by priority does not stop the pull: the velocity above already contains the
    // share of up.
    EXPECT_TRUE(up->BlockedByPriority(*ball));

    // Half a unit up leaves the horizontal ray but stays on the vertical one. Clearing the
    // velocity makes the next reading the pull of up alone.
    ball->SetPosition({0, 0.5f});
    ball->SetVelocity(Vector2::Zero());
    Steps(1);
    EXPECT_EQ(Effectors(ball), 1);
    EXPECT_EQ(ball->GravityScale(), 0);
    EXPECT_THAT(ball->Velocity(), IsNear(Vector2(0, -1) * Time::FixedDeltaTime()));

    // Now the ball is off both rays, so the last effector goes and gravity returns to 1.
    ball->SetPosition({0.6f, 0.5f});
    Steps(1);
    EXPECT_EQ(Effectors(ball), 0);
    EXPECT_EQ(ball->GravityScale(), 1);
}

TEST_F(MagnetTest, SparksShowWhileAMagnetHolds)
{
    Transform* sparks = across->GetTransform()->Find("Sparks");
    EXPECT_FALSE(sparks->GetSceneObject()->ActiveSelf());
    Rigidbody2D* ball = BallAt({0.5f, 0});
    Steps(1);
    EXPECT_TRUE(sparks->GetSceneObject()->ActiveSelf());
    auto first = sparks->GetChild(0)->GetSceneObject()->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(first->GetColor().a, 0.1f, 1e-5);

    // The ball leaves the ray after one step, with the first spark at 0.1. At that rate 1 + 9
    // steps complete the fade-in, and the 11 after them cover the fade-out, after which the sparks
    // are hidden.
    ball->SetPosition({0.5f, 3});
    Steps(9);
    EXPECT_TRUE(sparks->GetSceneObject()->ActiveSelf()) << "a spark fades in fully before it fades out";
    Steps(11);
    EXPECT_FALSE(sparks->GetSceneObject()->ActiveSelf());
}

} // namespace
