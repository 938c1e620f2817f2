/*
 * Steps a 2D physics world in fixed steps and checks where balls come to rest, or where they are
 * after a known number of steps. The scenes cover edge chains, a compound collider that turns
 * under a ball, and bodies whose type changes while they move. Each scene creates its Runtime
 * first, then its objects, then advances. Expected values come from geometry or from summing the
 * integration by hand, and tolerances absorb contact and rounding error. The last test runs one
 * crowded scene twice and compares the floats exactly.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine;
using namespace PhysicsTest;

namespace
{

// Expected positions are computed from this value, so it has to equal the step that
// AdvancePhysicsSteps takes.
constexpr float Step = 1.0f / 30;

/// Turns its object by a fixed angle in each of its first steps, as a board turns.
class Turner : public Behaviour
{
public:
    static void Describe(TypeBuilder<Turner>& type) { type.Base<Behaviour>(); }

    float degreesPerStep = 3.0f;
    // 30 steps of 3 degrees make a quarter turn; after that the board stands still and a loose
    // ball can settle.
    int steps = 30;

protected:
    void FixedUpdate() override
    {
        if (steps-- > 0)
            GetTransform()->Rotate(Vector3::Forward(), degreesPerStep, Space::World);
    }
};

std::vector<Vector2> Square(float half)
{
    // An edge chain is open, so the first corner is repeated at the end: five points give four
    // walls.
    return {{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}};
}

TEST(PhysicsWorld2D, BallDroppedIntoAUOfEdgesComesToRestInIt)
{
    Runtime runtime;
    Edge({{-1, 1}, {-1, 0}, {1, 0}, {1, 1}});
    Rigidbody2D* ball = Ball({0.3f, 2.0f});

    // Nine seconds let the ball fall and stop bouncing; the further second below shows that it has
    // really stopped and isn't just slow.
    runtime.AdvancePhysicsSteps(270);
    Vector2 settled = Position(ball);
    runtime.AdvancePhysicsSteps(30);

    EXPECT_GT(settled.x, -1.0f);
    EXPECT_LT(settled.x, 1.0f);
    // The floor edge lies at y = 0, so the centre of a resting ball is one radius above it.
    EXPECT_THAT(settled.y, IsNear(0.25f, 0.02f));
    EXPECT_THAT(Position(ball), IsNear(settled, 1e-3f));
    EXPECT_LT(ball->Velocity().Magnitude(), 0.01f);
}

struct TurnCase
{
    const char* name;
    RigidbodyType2D ballType;
    bool ballIsChild;
    /// Kinematic balls keep their place on the board; dynamic ones end on the world's floor.
    bool keepsPlace;
};

class PhysicsWorld2DTurn : public ::testing::TestWithParam<TurnCase>
{
};

TEST_P(PhysicsWorld2DTurn, BallInsideATurningStaticCompoundStaysInsideAndEndsWhereItShould)
{
    const TurnCase& turn = GetParam();
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    board->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    Edge(Square(1.0f), board);
    // The underside starts at -0.75 and the lower wall is at -1, so the ball drops a short way and
    // is at rest before the turning starts.
    Rigidbody2D* ball = Ball({0.0f, -0.5f}, 0.25f, turn.ballIsChild ? board : nullptr);
    runtime.AdvancePhysicsSteps(60);
    Vector2 startLocal = board->GetTransform()->InverseTransformPoint(ball->GetTransform()->Position());
    // The type is set only after the ball has settled, since a kinematic ball would not have
    // fallen to the wall. The start position is taken before this for the same comparison later.
    ball->SetBodyType(turn.ballType);
    board->AddComponent<Turner>();

    for (int step = 0; step < 30; ++step)
    {
        runtime.AdvancePhysicsSteps(1);
        Vector2 local = board->GetTransform()->InverseTransformPoint(ball->GetTransform()->Position());
        // Walls at 1 minus the radius 0.25 leave the centre 0.75 of room; 0.01 more is allowed for
        // contact overlap. The check runs after every step, so a ball that slips out and comes
        // back still fails.
        ASSERT_LE(std::fabs(local.x), 0.76f) << "step " << step;
        ASSERT_LE(std::fabs(local.y), 0.76f) << "step " << step;
    }
    EXPECT_THAT(board->GetTransform()->EulerAngles().z, IsNear(90.0f, 1e-3f));
    runtime.AdvancePhysicsSteps(90);

    Vector2 local = board->GetTransform()->InverseTransformPoint(ball->GetTransform()->Position());
    if (turn.keepsPlace)
    {
        // A kinematic child is carried by its parent's transform, so its board coordinates must
        // not change although its world position does.
        EXPECT_THAT(local, IsNear(startLocal, 1e-4f));
        return;
    }
    // A square turned by 90 degrees about its centre covers the same area, so the world floor is
    // at -1 again and the centre rests at -0.75.
    EXPECT_THAT(Position(ball).y, IsNear(-0.75f, 0.02f));
    // After a turn of +90 degrees a world point (x, y) has the board coordinates (y, -x), so the
    // world height -0.75 shows up as local x.
    EXPECT_THAT(local.x, IsNear(-0.75f, 0.02f)) << "the board's left wall is the floor now";
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsWorld2DTurn,
                         ::testing::Values(TurnCase{"FrozenChild", RigidbodyType2D::Kinematic, true, true},
                                           TurnCase{"RollingChild", RigidbodyType2D::Dynamic, true, false},
                                           TurnCase{"RollingLoose", RigidbodyType2D::Dynamic, false, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct FreezeCase
{
    const char* name;
    bool stopFirst;
};

class PhysicsWorld2DFreeze : public ::testing::TestWithParam<FreezeCase>
{
};

TEST_P(PhysicsWorld2DFreeze, BodyMadeKinematicMidFallIgnoresGravityAndFallsAgainWhenDynamic)
{
    Runtime runtime;
    Rigidbody2D* ball = Ball({0.0f, 10.0f});
    runtime.AdvancePhysicsSteps(10);
    // Ten steps of falling give about -9.81 * 10 / 30 = -3.27. The moving case keeps that speed
    // while kinematic, which separates ignoring gravity from standing still.
    Vector2 velocity = GetParam().stopFirst ? Vector2::Zero() : ball->Velocity();
    ball->SetVelocity(velocity);
    ball->SetBodyType(RigidbodyType2D::Kinematic);
    Vector2 frozenAt = Position(ball);

    runtime.AdvancePhysicsSteps(20);
    EXPECT_THAT(Position(ball), IsNear(frozenAt + velocity * (20 * Step), 1e-3f));
    EXPECT_THAT(ball->Velocity(), IsNear(velocity));

    ball->SetBodyType(RigidbodyType2D::Dynamic);
    Vector2 releasedAt = Position(ball);
    runtime.AdvancePhysicsSteps(10);
    // Speed changes before position in each step, so step k adds k * g * Step * Step. Ten steps
    // sum to 55 of these, about -0.6, on top of the drift from the kept velocity.
    float fallen = -9.81f * Step * Step * (10 * 11 / 2.0f);
    EXPECT_THAT(Position(ball), IsNear(releasedAt + velocity * (10 * Step) + Vector2(0, fallen), 1e-3f));
}

INSTANTIATE_TEST_SUITE_P(Cases, PhysicsWorld2DFreeze,
                         ::testing::Values(FreezeCase{"Stopped", true}, FreezeCase{"StillMoving", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

/// A busy scene: balls of several sizes in a box on a turning board, with a ramp and a pushed ball.
std::vector<float> RunBusyScene()
{
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    board->AddComponent<Turner>()->steps = 60;
    Edge(Square(3.0f), board);
    auto* ramp = Place("Ramp", {-1.0f, -1.5f}, board)->AddComponent<PolygonCollider2D>();
    ramp->SetPoints({{-1, 0}, {1, 0}, {1, 0.8f}});
    std::vector<Rigidbody2D*> balls;
    // Heights cycle through 1.0, 1.3 and 1.6 and radii grow from 0.15 to 0.29, so neighbours start
    // clear of each other and then collide unevenly.
    for (int i = 0; i < 8; ++i)
        balls.push_back(Ball({-2.0f + 0.55f * static_cast<float>(i), 1.0f + 0.3f * static_cast<float>(i % 3)},
                             0.15f + 0.02f * static_cast<float>(i)));
    runtime.AdvancePhysicsSteps(100);
    // The board stopped turning after step 60, so this push acts on a pile inside a resting box.
    balls[3]->AddForce({4.0f, 6.0f}, ForceMode2D::Impulse);
    runtime.AdvancePhysicsSteps(50);
    // Freezing a ball for 50 steps and releasing it takes the type change through the repeat check
    // as well.
    balls[5]->SetBodyType(RigidbodyType2D::Kinematic);
    runtime.AdvancePhysicsSteps(50);
    balls[5]->SetBodyType(RigidbodyType2D::Dynamic);
    runtime.AdvancePhysicsSteps(100);

    std::vector<float> poses;
    for (Rigidbody2D* ball : balls)
    {
        Vector3 position = ball->GetTransform()->Position();
        Quaternion rotation = ball->GetTransform()->Rotation();
        // Bodies turn only about z, so z and w hold the whole rotation. Eight balls give 32
        // values.
        poses.insert(poses.end(), {position.x, position.y, rotation.z, rotation.w});
    }
    return poses;
}

TEST(PhysicsWorld2D, TwoRunsOfTheSameSceneGiveIdenticalPosesAfter300Steps)
{
    std::vector<float> first = RunBusyScene();
    std::vector<float> second = RunBusyScene();

    ASSERT_EQ(first.size(), second.size());
    // Compared without tolerance, because a difference in the order of contacts or bodies may
    // first show in the last bits.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i], second[i]) << "value " << i;
}

} // namespace
