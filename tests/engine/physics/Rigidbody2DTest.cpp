/*
 * Checks a single 2D body through its public interface: how its type, gravity scale, velocity,
 * forces and spin move it, and how its pose and the transform's follow each other. Each test
 * starts a Runtime, makes a ball, sets it up, advances a few fixed steps and compares with a value
 * worked out by hand. Most tests turn gravity off, or make the body kinematic, so that one effect
 * can be measured alone. Ten steps last a third of a second, which gives round expected numbers.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;

namespace
{

constexpr float Step = 1.0f / 30;

/// How far a body falls from rest in n steps of the solver's integration (speed first, then position).
float Fallen(int steps, float gravity = -9.81f)
{
    // After step k the speed is k * g * Step, and that speed moves the body for one Step. The sum
    // 1 + ... + n is n(n + 1) / 2, so 10 steps give -9.81 * 55 / 900, about -0.5995, slightly more
    // than the continuous formula gives.
    return gravity * Step * Step * static_cast<float>(steps * (steps + 1)) / 2.0f;
}

struct MotionCase
{
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    /// Where the body is after 10 steps from (0, 0).
    Vector2 expected;
};

class Rigidbody2DMotion : public ::testing::TestWithParam<MotionCase>
{
};

TEST_P(Rigidbody2DMotion, MovesAsItsTypeSaysAndWritesItsPoseToTheTransform)
{
    const MotionCase& motion = GetParam();
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    body->SetBodyType(motion.type);
    body->SetGravityScale(motion.gravityScale);
    // Set after the type, so the static case receives its velocity (3, 3) while already static and
    // must still stay at the origin.
    body->SetVelocity(motion.velocity);

    runtime.AdvancePhysicsSteps(10);

    EXPECT_THAT(body->Position(), IsNear(motion.expected, 1e-4f));
    EXPECT_THAT(Position(body), IsNear(motion.expected, 1e-4f));
}

// A speed of 3 for 10 / 30 of a second covers 1 unit. The kinematic case has gravity scale 1 and
// still ends at exactly that distance, which shows that gravity doesn't reach it.
INSTANTIATE_TEST_SUITE_P(
    Types, Rigidbody2DMotion,
    ::testing::Values(MotionCase{"DynamicFalls", RigidbodyType2D::Dynamic, 1.0f, {}, {0, Fallen(10)}},
                      MotionCase{"HalfGravity", RigidbodyType2D::Dynamic, 0.5f, {}, {0, Fallen(10) * 0.5f}},
                      MotionCase{"DynamicThrown", RigidbodyType2D::Dynamic, 0.0f, {3, 0}, {1, 0}},
                      MotionCase{
                          "KinematicKeepsItsVelocity", RigidbodyType2D::Kinematic, 1.0f, {0, 3}, {0, 1}},
                      MotionCase{"StaticStays", RigidbodyType2D::Static, 1.0f, {3, 3}, {0, 0}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct ForceCase
{
    const char* name;
    ForceMode2D mode;
    float mass;
    Vector2 force;
    /// Velocity after one step without gravity.
    Vector2 expected;
};

class Rigidbody2DForce : public ::testing::TestWithParam<ForceCase>
{
};

// A force acts for the length of the step, so it adds force / mass * Step; an impulse adds force /
// mass at once. With mass 2 a force of 3 gives 1.5 * Step, and with mass 4 an impulse of 2 gives
// 0.5.
TEST_P(Rigidbody2DForce, ChangesVelocityByForceOverMass)
{
    const ForceCase& push = GetParam();
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    // Without this the one step would add gravity to the velocity under test.
    body->SetGravityScale(0);
    body->SetMass(push.mass);

    body->AddForce(push.force, push.mode);
    runtime.AdvancePhysicsSteps(1);

    EXPECT_THAT(body->Velocity(), IsNear(push.expected, 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Rigidbody2DForce,
    ::testing::Values(ForceCase{"ForceOverOneStep", ForceMode2D::Force, 1.0f, {3, 0}, {3 * Step, 0}},
                      ForceCase{"ForceOnHeavierBody", ForceMode2D::Force, 2.0f, {3, 0}, {1.5f * Step, 0}},
                      ForceCase{"Impulse", ForceMode2D::Impulse, 1.0f, {0, 2}, {0, 2}},
                      ForceCase{"ImpulseOnHeavierBody", ForceMode2D::Impulse, 4.0f, {0, 2}, {0, 0.5f}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Rigidbody2D, HasMassOneWhateverTheSizeOfItsColliders)
{
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0}, 3.0f);
    body->SetGravityScale(0);
    body->GetSceneObject()->AddComponent<BoxCollider2D>()->SetSize({10, 10});
    // The step runs with both colliders attached, so a mass derived from their areas would have
    // replaced the 1 by now.
    runtime.AdvancePhysicsSteps(1);

    body->AddForce({1, 0}, ForceMode2D::Impulse);

    EXPECT_EQ(body->Mass(), 1.0f);
    // Read without another step: an impulse of 1 on mass 1 must show as a velocity of 1
    // immediately.
    EXPECT_THAT(body->Velocity(), IsNear(Vector2(1, 0)));
}

TEST(Rigidbody2D, TransformMovedByHandMovesTheBodyAtTheNextStep)
{
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    // A kinematic body at rest is not pulled by gravity, so after the next step its pose is
    // exactly the one set by hand.
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // This step comes before the move, so the body already has a pose in the world and the next
    // step has to notice that the transform changed.
    runtime.AdvancePhysicsSteps(1);

    body->GetTransform()->SetPosition({4, 5, 0});
    body->GetTransform()->SetEulerAngles({0, 0, 30});
    runtime.AdvancePhysicsSteps(1);

    EXPECT_THAT(body->Position(), IsNear(Vector2(4, 5)));
    EXPECT_THAT(body->Rotation(), IsNear(30.0f, 1e-3f));
}

TEST(Rigidbody2D, SpinIsWrittenBackAsTheTransformsTurn)
{
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    body->SetGravityScale(0);
    // Drag would slow the spin; without it 90 degrees a second for a third of a second is 30
    // degrees.
    body->SetAngularDrag(0);
    body->SetAngularVelocity(90);

    runtime.AdvancePhysicsSteps(10);

    EXPECT_THAT(body->GetTransform()->EulerAngles().z, IsNear(30.0f, 1e-3f));
    EXPECT_THAT(body->AngularVelocity(), IsNear(90.0f, 1e-3f));
}

TEST(Rigidbody2D, SetPositionMovesBodyAndTransformAtOnce)
{
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    runtime.AdvancePhysicsSteps(1);

    body->SetPosition({0, -3});

    EXPECT_THAT(Position(body), IsNear(Vector2(0, -3)));
    // No step runs after SetPosition, so finding the collider here shows that queries see the new
    // place at once.
    EXPECT_THAT(Physics2D::OverlapPointAll({0, -3}), ElementsAre(body->GetComponent<Collider2D>()));
}

TEST(Rigidbody2D, KeepsItsVelocityWhileItsObjectIsSwitchedOff)
{
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    body->SetGravityScale(0);
    body->SetVelocity({3, 0});

    body->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(body->IsSimulated());
    // These five steps must not count. Only the ten after switching on move the body, 3 * 10 / 30
    // = 1; had it moved all along it would be at 1.5.
    runtime.AdvancePhysicsSteps(5);
    body->GetSceneObject()->SetActive(true);
    runtime.AdvancePhysicsSteps(10);

    EXPECT_THAT(body->Position(), IsNear(Vector2(1, 0)));
}

TEST(Rigidbody2D, SleepsOnlyWhenAskedAndWakesUp)
{
    Runtime runtime;
    Rigidbody2D* body = Ball({0, 0});
    runtime.AdvancePhysicsSteps(300);
    EXPECT_TRUE(body->IsAwake()) << "the world does not put a body to sleep by itself";

    body->Sleep();
    runtime.AdvancePhysicsSteps(5);
    EXPECT_TRUE(body->IsSleeping());
    // The height is taken while the body sleeps, so the lower value after WakeUp comes from
    // falling again.
    float y = body->Position().y;

    body->WakeUp();
    runtime.AdvancePhysicsSteps(5);
    EXPECT_LT(body->Position().y, y);
}

} // namespace
