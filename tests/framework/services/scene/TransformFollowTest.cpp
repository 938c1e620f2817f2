/*
 * Checks a component that gives its object the position and rotation of a target, with optional
 * offsets, in the loop that updateLoop names. The fixture sets target and loop on an inactive
 * follower and then activates it, which already makes it follow once. From there the tests change
 * the target or the offsets and either let the runtime reach the loop or call PerformUpdate to get
 * a result without a frame.
 */
#include "framework/services/scene/TransformFollow.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeInfo.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Engine;
using Zemu::TransformFollow;

namespace
{

/// Moves its object one unit along x after each frame's updates, at the default order.
class LateMover : public Behaviour
{
public:
    static void Describe(TypeBuilder<LateMover>& type) { type.Base<Behaviour>(); }

protected:
    void LateUpdate() override { GetTransform()->Translate({1, 0, 0}, Space::World); }
};

/// A target and a follower that is added in the state a test sets up before it is enabled.
class TransformFollowTest : public testing::Test
{
protected:
    // Target and loop are set before the activation because enabling follows at once. Offsets set
    // on the returned component take effect only from the next update on.
    TransformFollow* AddFollower(TransformFollow::UpdateType loop, bool withTarget = true)
    {
        followerObject->SetActive(false);
        auto* follow = followerObject->AddComponent<TransformFollow>();
        follow->followTarget = withTarget ? target : nullptr;
        follow->updateLoop = loop;
        followerObject->SetActive(true);
        return follow;
    }
    Vector3 FollowerPosition() const { return followerObject->GetTransform()->Position(); }

    Runtime runtime;
    Transform* target = SceneObject::Create("Target")->GetTransform();
    SceneObject* followerObject = SceneObject::Create("Follower");
};

TEST_F(TransformFollowTest, RunsAfterComponentsOfTheDefaultOrder)
{
    // Higher orders run later, so a target moved by a component of the default order is already in
    // place when the follower reads it in the same loop.
    EXPECT_EQ(TypeInfo::Of<TransformFollow>().ExecutionOrder(), 100);
}

// The flag sets the physics loop apart: in a frame without a physics step its follower still
// stands at the old position.
struct LoopCase
{
    std::string name;
    TransformFollow::UpdateType loop;
    bool followsInAFrameWithoutPhysics;
};

class TransformFollowLoops : public TransformFollowTest, public testing::WithParamInterface<LoopCase>
{
};

TEST_P(TransformFollowLoops, FollowsWhenEnabledAndThenInItsLoop)
{
    target->SetPosition({1, 2, 0});
    // No frame has run yet, so this first position comes from the enabling alone, whichever loop
    // is chosen.
    AddFollower(GetParam().loop);
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(1, 2, 0)));

    target->SetPosition({5, 0, 0});
    runtime.Advance(0.01); // shorter than a physics step
    EXPECT_THAT(FollowerPosition(),
                IsNear(GetParam().followsInAFrameWithoutPhysics ? Vector3(5, 0, 0) : Vector3(1, 2, 0)));
    // One physics step later all loops agree, since the per-frame followers had already arrived.
    runtime.AdvancePhysicsSteps(1);
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(5, 0, 0)));
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TransformFollowLoops,
    testing::Values(LoopCase{"EachFrame", TransformFollow::UpdateType::EachFrame, true},
                    LoopCase{"EachPhysicsStep", TransformFollow::UpdateType::EachPhysicsStep, false},
                    LoopCase{"AfterEachFrame", TransformFollow::UpdateType::AfterEachFrame, true}),
    [](const auto& entry) { return entry.param.name; });

TEST_F(TransformFollowTest, AfterEachFrameCatchesMovesMadeAfterTheUpdates)
{
    // In the first frame the target goes to x = 1 in its late update, and the follower, being
    // later in order, reads that in the same pass. In the second frame it reads x = 1 during the
    // update, before the target moves on to 2.
    target->GetSceneObject()->AddComponent<LateMover>();
    TransformFollow* follow = AddFollower(TransformFollow::UpdateType::AfterEachFrame);
    runtime.Advance(0.1);
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(1, 0, 0)));
    follow->updateLoop = TransformFollow::UpdateType::EachFrame;
    runtime.Advance(0.1);
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(1, 0, 0))); // one frame behind the target at x = 2
}

TEST_F(TransformFollowTest, RotationCopiesTheTargetOrAddsTheOffsetOnTheRight)
{
    target->SetRotation(Quaternion::Euler(0, 0, 90));
    TransformFollow* follow = AddFollower(TransformFollow::UpdateType::EachFrame);
    EXPECT_THAT(followerObject->GetTransform()->Rotation(), IsNear(target->Rotation()));
    // The offset is multiplied on the right, so it turns about the target's own axes. Turns about
    // z and x do not commute, so the reverse order would fail the check.
    follow->rotationOffset = Quaternion::Euler(90, 0, 0);
    follow->PerformUpdate();
    EXPECT_THAT(followerObject->GetTransform()->Rotation(),
                IsNear(target->Rotation() * Quaternion::Euler(90, 0, 0)));
    // Back to the identity, the follower matches the target again: each update starts from the
    // target's rotation and piles nothing up.
    follow->rotationOffset = Quaternion();
    follow->PerformUpdate();
    EXPECT_THAT(followerObject->GetTransform()->Rotation(), IsNear(target->Rotation()));
}

TEST_F(TransformFollowTest, PositionAddsTheWorldOffsetAndTheTurnedAndScaledLocalOffset)
{
    target->SetPosition({1, 0, 0});
    target->SetRotation(Quaternion::Euler(0, 0, 90));
    // The scale that doubles the local offset is the follower's own; the target's is left alone.
    // The global offset is neither turned nor scaled, so the sum is (1, 0, 0) + (0, 2, 0) + (0, 0,
    // 5).
    followerObject->GetTransform()->SetLocalScale({2, 2, 2});
    TransformFollow* follow = AddFollower(TransformFollow::UpdateType::EachFrame);
    follow->globalPositionOffset = {0, 0, 5};
    follow->localPositionOffset = {1, 0, 0};
    follow->PerformUpdate();
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(1, 2, 5))); // (1, 0, 0) turned to (0, 1, 0), doubled
}

TEST_F(TransformFollowTest, SwitchedOffPartsAndAMissingTargetLeaveTheFollowerAlone)
{
    target->SetPosition({1, 0, 0});
    target->SetRotation(Quaternion::Euler(0, 0, 45));
    TransformFollow* follow = AddFollower(TransformFollow::UpdateType::EachFrame);
    // Enabling has already put the follower on the target, so it is moved away and turned back;
    // otherwise an untouched part would look the same as a followed one.
    followerObject->GetTransform()->SetPosition({7, 7, 7});
    followerObject->GetTransform()->SetRotation(Quaternion());
    follow->followPosition = false;
    follow->PerformUpdate();
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(7, 7, 7)));
    EXPECT_THAT(followerObject->GetTransform()->Rotation(), IsNear(target->Rotation()));

    // With position following on again, only the destroyed target can be what keeps the follower
    // at (7, 7, 7).
    follow->followPosition = true;
    Object::Destroy(target->GetSceneObject());
    runtime.Advance(0.1);
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(7, 7, 7)));
}

TEST_F(TransformFollowTest, FollowRelativeKeepsThePoseAgainstTheTarget)
{
    followerObject->GetTransform()->SetPosition({3, 0, 0});
    target->SetPosition({1, 0, 0});
    target->SetRotation(Quaternion::Euler(0, 0, 30));
    // Without a target, enabling leaves the follower at (3, 0, 0), the pose that FollowRelative
    // then measures from.
    TransformFollow* follow = AddFollower(TransformFollow::UpdateType::EachFrame, false);
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(3, 0, 0)));
    // The follower stands 2 units from the target along world x, which is -30 degrees as seen from
    // the target turned by 30. At 120 degrees that direction becomes 120 - 30 = 90, so the
    // follower lands at (1, 0, 0) + (0, 2, 0) and is itself turned by 90.
    follow->FollowRelative(target);
    target->SetRotation(Quaternion::Euler(0, 0, 120)); // a further quarter turn
    follow->PerformUpdate();
    EXPECT_THAT(FollowerPosition(), IsNear(Vector3(1, 2, 0)));
    EXPECT_THAT(followerObject->GetTransform()->Rotation(), IsNear(Quaternion::Euler(0, 0, 90)));
    try
    {
        // A null target is refused with an exception that carries the argument's name; the line
        // after it is reached only if nothing was thrown.
        follow->FollowRelative(nullptr);
        ADD_FAILURE() << "a missing target was taken";
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "target");
    }
}

} // namespace
