/*
 * Checks which physics callbacks behaviours receive, in what order and with what data. Each test
 * builds a small scene, drops a ball, advances the Runtime by a number of steps and then reads
 * what the probes recorded. Probes keep one string per call, and runs of stay callbacks, whose
 * length depends on the motion, are folded into one entry where whole sequences are compared.
 * Where a resting ball must leave, the test moves it away and runs one more step, since the exit
 * is raised by stepping.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestScene.h"
#include "tests/support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using namespace PhysicsTest;
using ::testing::ElementsAre;

namespace
{

/// Records each physics callback as "Kind other-object-name" and keeps the last collision.
class Probe : public Behaviour
{
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Behaviour>(); }

    std::vector<std::string> calls;
    Collision2D enter;
    // A plain pointer, so it may be followed only while that collider still exists.
    Collider2D* lastOther = nullptr;
    std::function<void(const Collision2D&)> onEnter;

    int Count(const std::string& call) const
    {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void OnCollisionEnter2D(const Collision2D& collision) override
    {
        // The call is recorded and the collision copied before the hook runs, so both are kept
        // even when the hook changes the scene.
        Record("CollisionEnter", collision);
        enter = collision;
        // Calling an empty std::function throws, so this check is what makes the hook optional.
        if (onEnter)
            onEnter(collision);
    }
    void OnCollisionStay2D(const Collision2D& collision) override { Record("CollisionStay", collision); }
    void OnCollisionExit2D(const Collision2D& collision) override { Record("CollisionExit", collision); }
    void OnTriggerEnter2D(Collider2D* other) override { Record("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Record("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Record("TriggerExit", other); }

private:
    void Record(const char* kind, const Collision2D& collision)
    {
        SceneObject* other = collision.GetSceneObject();
        calls.push_back(std::string(kind) + " " + (other ? other->Name() : "?"));
    }
    void Record(const char* kind, Collider2D* other)
    {
        lastOther = other;
        calls.push_back(std::string(kind) + " " + other->Name());
    }
};

/// The calls without repeated stays: "Stay" runs are folded into one entry.
std::vector<std::string> Folded(const std::vector<std::string>& calls)
{
    // An entry is dropped only if it repeats the one before it and is a stay: Enter, Stay, Stay,
    // Exit becomes Enter, Stay, Exit. A doubled enter or exit is kept, so the comparison catches
    // it.
    std::vector<std::string> folded;
    for (const std::string& call : calls)
        if (folded.empty() || folded.back() != call || call.find("Stay") == std::string::npos)
            folded.push_back(call);
    return folded;
}

TEST(PhysicsWorld2DCallbacks, BallFallingThroughATriggerRaisesEnterOnceAndExitOnce)
{
    Runtime runtime;
    auto* zone = Box({0, 0}, {2, 1});
    zone->SetName("Goal");
    zone->SetIsTrigger(true);
    auto* goal = zone->GetSceneObject()->AddComponent<Probe>();
    Rigidbody2D* ball = Ball({0, 2});
    auto* ballProbe = ball->GetSceneObject()->AddComponent<Probe>();

    // Sixty steps take the ball from y = 2 right through the zone, which ends at -0.5, so enter
    // and exit both happen in this one run.
    runtime.AdvancePhysicsSteps(60);

    EXPECT_THAT(Folded(goal->calls),
                ElementsAre("TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"));
    EXPECT_THAT(Folded(ballProbe->calls),
                ElementsAre("TriggerEnter Goal", "TriggerStay Goal", "TriggerExit Goal"));
    EXPECT_EQ(goal->Count("TriggerEnter Ball"), 1);
    EXPECT_EQ(goal->Count("TriggerExit Ball"), 1);
    ASSERT_NE(goal->lastOther, nullptr);
    EXPECT_TRUE(goal->lastOther->CompareTag("Ball"));
    EXPECT_LT(Position(ball).y, -1.0f) << "a trigger stops nothing";
}

/// Throws from every trigger and collision callback.
class CallbackThrower : public Behaviour
{
public:
    static void Describe(TypeBuilder<CallbackThrower>& type) { type.Base<Behaviour>(); }

    // Only enter and exit throw; stays are not overridden, so a contact logs one error at each end
    // however long it lasts.
    void OnCollisionEnter2D(const Collision2D&) override { throw std::runtime_error("enter"); }
    void OnCollisionExit2D(const Collision2D&) override { throw std::runtime_error("exit"); }
    void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("enter"); }
    void OnTriggerExit2D(Collider2D*) override { throw std::runtime_error("exit"); }
};

TEST(PhysicsWorld2DCallbacks, AThrowingReceiverIsLoggedAndTheOtherReceiversStillHearTheContact)
{
    Runtime runtime;
    LogCapture capture;
    auto* zone = Box({0, 0}, {2, 1});
    zone->SetName("Goal");
    zone->SetIsTrigger(true);
    // The thrower is added before the probe on the same object, so an error that ended the round
    // of calls could leave the probe's list short.
    zone->GetSceneObject()->AddComponent<CallbackThrower>();
    auto* goal = zone->GetSceneObject()->AddComponent<Probe>();
    auto* floor = Box({0, -3}, {4, 1});
    floor->SetName("Floor");
    floor->GetSceneObject()->AddComponent<CallbackThrower>();
    auto* floorProbe = floor->GetSceneObject()->AddComponent<Probe>();
    Rigidbody2D* ball = Ball({0, 2});

    runtime.AdvancePhysicsSteps(60);
    // The ball rests on the floor by now; moving it away and stepping once turns the contact into
    // an exit.
    ball->SetPosition({0, 5});
    runtime.AdvancePhysicsSteps(1);

    EXPECT_THAT(Folded(goal->calls),
                ElementsAre("TriggerEnter Ball", "TriggerStay Ball", "TriggerExit Ball"));
    EXPECT_THAT(Folded(floorProbe->calls),
                ElementsAre("CollisionEnter Ball", "CollisionStay Ball", "CollisionExit Ball"));
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("CallbackThrower [Goal]: OnTriggerEnter2D stopped with an error: enter",
                            "CallbackThrower [Goal]: OnTriggerExit2D stopped with an error: exit",
                            "CallbackThrower [Floor]: OnCollisionEnter2D stopped with an error: enter",
                            "CallbackThrower [Floor]: OnCollisionExit2D stopped with an error: exit"));
}

TEST(PhysicsWorld2DCallbacks, LandingRaisesACollisionThatEachSideSeesFromItsOwnSide)
{
    Runtime runtime;
    auto* floor = Box({0, 0}, {4, 1});
    // Naming the collider names its object: the ball's probe reads this name through the
    // collision's scene object.
    floor->SetName("Floor");
    auto* floorProbe = floor->GetSceneObject()->AddComponent<Probe>();
    Rigidbody2D* ball = Ball({0, 2});
    auto* ballProbe = ball->GetSceneObject()->AddComponent<Probe>();

    runtime.AdvancePhysicsSteps(40);
    ball->SetPosition({0, 5});
    runtime.AdvancePhysicsSteps(1);

    EXPECT_THAT(Folded(ballProbe->calls),
                ElementsAre("CollisionEnter Floor", "CollisionStay Floor", "CollisionExit Floor"));
    EXPECT_THAT(Folded(floorProbe->calls),
                ElementsAre("CollisionEnter Ball", "CollisionStay Ball", "CollisionExit Ball"));
    const Collision2D& seenByBall = ballProbe->enter;
    // Here collider and rigidbody belong to the other side, otherCollider and otherRigidbody to
    // the receiver. The floor has no body, so the ball sees null.
    EXPECT_EQ(seenByBall.collider.Get(), floor);
    EXPECT_EQ(seenByBall.rigidbody.Get(), nullptr);
    EXPECT_EQ(seenByBall.otherCollider.Get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByBall.otherRigidbody.Get(), ball);
    ASSERT_GE(seenByBall.ContactCount(), 1);
    // The normal points towards the receiver: up for the ball, down for the floor.
    EXPECT_THAT(seenByBall.GetContact(0).normal, IsNear(Vector2(0, 1)));
    EXPECT_THAT(seenByBall.GetContact(0).point.y, IsNear(0.5f, 0.02f));
    // Relative velocity is the other side's minus the receiver's: a floor at rest minus a ball
    // moving down gives a positive y.
    EXPECT_GT(seenByBall.relativeVelocity.y, 4.0f) << "the floor comes up at the falling ball";
    const Collision2D& seenByFloor = floorProbe->enter;
    EXPECT_EQ(seenByFloor.collider.Get(), ball->GetComponent<Collider2D>());
    EXPECT_EQ(seenByFloor.rigidbody.Get(), ball);
    EXPECT_THAT(seenByFloor.GetContact(0).normal, IsNear(Vector2(0, -1)));
    EXPECT_LT(seenByFloor.relativeVelocity.y, -4.0f);
}

TEST(PhysicsWorld2DCallbacks, ReachEveryEnabledBehaviourOnTheCollidersAndTheBodysObjects)
{
    Runtime runtime;
    SceneObject* board = SceneObject::Create("Board");
    // The box below has no body of its own and belongs to this one as a child, so its contacts
    // must reach the board's behaviours as well as its own.
    board->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* onBoard = board->AddComponent<Probe>();
    auto* pipe = Box({0, 0}, {4, 1}, board);
    auto* first = pipe->GetSceneObject()->AddComponent<Probe>();
    auto* second = pipe->GetSceneObject()->AddComponent<Probe>();
    auto* disabled = pipe->GetSceneObject()->AddComponent<Probe>();
    disabled->SetEnabled(false);
    Ball({0, 1});

    runtime.AdvancePhysicsSteps(20);

    // Two probes on one object each get their own call, and none gets it twice.
    for (Probe* probe : {onBoard, first, second})
        EXPECT_EQ(probe->Count("CollisionEnter Ball"), 1);
    EXPECT_TRUE(disabled->calls.empty());
}

TEST(PhysicsWorld2DCallbacks, RunAfterTheStepAndMayChangeTheWorld)
{
    Runtime runtime;
    auto* floor = Box({0, 0}, {4, 1});
    Rigidbody2D* ball = Ball({0, 2});
    auto* probe = ball->GetSceneObject()->AddComponent<Probe>();
    Vector2 transformAtEnter;
    Vector2 bodyAtEnter;
    // The lambda captures locals by reference, which holds because the steps that call it run
    // within this test's scope.
    probe->onEnter = [&](const Collision2D&)
    {
        transformAtEnter = Position(ball);
        bodyAtEnter = ball->Position();
        // Switching the floor off inside its own contact's enter callback must still lead to
        // exactly one exit, with no touching pair left behind.
        floor->GetSceneObject()->SetActive(false);
    };

    runtime.AdvancePhysicsSteps(40);

    EXPECT_THAT(bodyAtEnter.y, IsNear(0.75f, 0.05f));
    EXPECT_THAT(transformAtEnter, IsNear(bodyAtEnter, 1e-5f)) << "poses are written back before callbacks";
    EXPECT_EQ(probe->Count("CollisionEnter Box"), 1);
    EXPECT_EQ(probe->Count("CollisionExit Box"), 1);
    EXPECT_LT(ball->Position().y, 0.0f) << "the floor is gone, the ball falls on";
    EXPECT_EQ(PhysicsWorld2D::Current().TouchingPairCount(), 0);
}

} // namespace
