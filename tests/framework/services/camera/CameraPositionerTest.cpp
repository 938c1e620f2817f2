/*
 * Checks a camera positioner that stores poses and applies them at once or over time, and an
 * applier component that sends it to a pose when enabled. Transitions move only when the runtime
 * advances, here in steps of 0.25 s, so a duration of 2 takes eight frames. The finishing callback
 * comes one frame after the final pose, which is why tests advance further than the duration alone
 * needs. Starting another transition replaces the running one and drops its callback.
 */
#include "framework/services/camera/CameraPositioner.h"
#include "framework/services/camera/CameraSettingApplier.h"

#include "framework/core/math/ZemuMath.h"

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/rendering/Camera.h"
#include "support/EngineMatchers.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using Zemu::InterpolationType;
using Zemu::Cameras::CameraPositioner;
using Zemu::Cameras::CameraSetting;
using Zemu::Cameras::CameraSettingApplier;
using Zemu::Helpers::ZemuMath;

namespace
{

/// A main camera with a positioner, at the origin with a field of view of 60, on frames of 0.25 s.
class CameraPositionerTest : public Support::ServicesFixture
{
protected:
    // Fixes the starting pose, so expected values can be worked out from the origin and 60
    // degrees. The members below are already initialized when this body runs.
    CameraPositionerTest()
    {
        cameraObject->GetTransform()->SetPosition(Vector3::Zero());
        camera->SetFieldOfView(60);
    }
    Vector3 Position() const { return cameraObject->GetTransform()->Position(); }

    // Must stay above the positioner, which is initialized from it; members are initialized in the
    // order they are declared.
    SceneObject* cameraObject = camera->GetSceneObject();
    CameraPositioner* positioner = cameraObject->AddComponent<CameraPositioner>();
    // Differs from the starting pose in position, rotation and field of view, so a part left
    // unapplied shows up.
    const CameraSetting target{Vector3(10, 0, 0), Vector3(0, 90, 0), 40};
};

TEST_F(CameraPositionerTest, AddingAnEqualPoseWarnsAndReturnsTheStoredIndex)
{
    EXPECT_EQ(positioner->AddSetting(CameraSetting(Vector3(1, 0, 0), Quaternion(), 30)), 0);
    EXPECT_EQ(positioner->AddSetting(target), 1);
    LogCapture log;
    // Differs from the stored pose by only 0.000005 in z. Poses are compared with a tolerance, so
    // this counts as a duplicate and returns index 1 without growing the list.
    EXPECT_EQ(positioner->AddSetting(CameraSetting(Vector3(10, 0, 0.000005f), target.rotation, 40)), 1);
    EXPECT_THAT(log.Messages(LogLevel::Warning),
                ElementsAre("Won't add position, duplicate with: Pos: (10.00, 0.00, 0.00), "
                            "Rot: (0.00, 0.71, 0.00, 0.71), FOV: 40"));
    EXPECT_EQ(positioner->Settings().size(), 2u);

    SceneObject* marker = SceneObject::Create("Marker");
    marker->GetTransform()->SetPosition({0, 5, 0});
    EXPECT_EQ(positioner->AddSetting(*marker->GetTransform()), 2);
    // A transform has no field of view, so -1 is stored, which leaves the camera's own value in
    // place when applied.
    EXPECT_EQ(positioner->Settings()[2].fieldOfView, -1);
}

TEST_F(CameraPositionerTest, AnIndexOutsideTheListLogsAndLeavesTheCameraAlone)
{
    positioner->AddSetting(target);
    positioner->AddSetting(CameraSetting());
    LogCapture log;
    // With two settings stored the valid indices are 0 and 1, so 5 and -1 miss on either side.
    positioner->SetSetting(5);
    positioner->TransitionToSetting(-1, 1);
    // Lets a frame pass, so a transition started in spite of the bad index would show as movement.
    runtime.Advance(0.25);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Can't load setting at index '5'. 'Main Camera' has 2 stored settings.",
                            "Can't load setting at index '-1'. 'Main Camera' has 2 stored settings."));
    EXPECT_THAT(Position(), IsNear(Vector3::Zero()));
    EXPECT_EQ(camera->FieldOfView(), 60);
}

TEST_F(CameraPositionerTest, SettingAPoseAppliesItAtOnceAndANegativeFieldOfViewIsLeftAlone)
{
    positioner->AddSetting(target);
    positioner->SetSetting(0);
    EXPECT_THAT(Position(), IsNear(target.position));
    EXPECT_THAT(cameraObject->GetTransform()->Rotation(), IsNear(target.rotation));
    EXPECT_EQ(camera->FieldOfView(), 40);
    positioner->SetSetting(CameraSetting(Vector3(1, 1, 1), Quaternion(), -1));
    // Still 40 from the setting before, since -1 is not applied.
    EXPECT_EQ(camera->FieldOfView(), 40);
}

TEST_F(CameraPositionerTest, TransitionEasesWithSmootherAndCallsBackOneFrameAfterThePose)
{
    std::vector<std::string> callbacks;
    // Marks the newest entry. The loop adds an entry before advancing, so the entry's place tells
    // the frame in which the callback ran, and back() is never called on an empty list.
    positioner->TransitionToSetting(target, 2, [&] { callbacks.back() = "callback"; });
    for (int frame = 1; frame <= 10; ++frame)
    {
        callbacks.emplace_back();
        runtime.Advance(0.25);
        // One frame is 0.25 / 2 = 0.125 of the way, so frame 8 reaches 1. Frames 9 and 10 go
        // beyond it and must still give the final pose.
        float t = ZemuMath::ApplyLerp(frame * 0.125f, InterpolationType::Smoother);
        EXPECT_FLOAT_EQ(Position().x, 10 * t) << "frame " << frame;
        EXPECT_NEAR(camera->FieldOfView(), 60 - 20 * t, 1e-4f) << "frame " << frame;
    }
    // The pose is complete in the eighth frame and the callback follows in the ninth, once.
    EXPECT_THAT(callbacks, ElementsAre("", "", "", "", "", "", "", "", "callback", ""));
    // No tolerance is allowed: the transition has to end exactly on the target.
    EXPECT_THAT(Position(), IsNear(target.position, 0));
    EXPECT_EQ(camera->FieldOfView(), 40);
    EXPECT_THAT(cameraObject->GetTransform()->Rotation(), IsNear(target.rotation));
}

TEST_F(CameraPositionerTest, ASecondTransitionStopsTheFirstWithoutItsCallbackAndStartsFromHere)
{
    int firstCallbacks = 0;
    positioner->TransitionToSetting(target, 2, [&] { ++firstCallbacks; });
    // Four of eight frames make a share of 0.5, which the symmetric easing leaves at 0.5, so x is
    // 5.
    runtime.AdvanceFrames(4, 0.25);
    Vector3 halfway = Position();
    EXPECT_NEAR(halfway.x, 5, 1e-4f);
    int secondCallbacks = 0;
    positioner->TransitionToSetting(CameraSetting(Vector3(5, 10, 0), Quaternion(), -1), 1,
                                    [&] { ++secondCallbacks; });
    runtime.Advance(0.25);
    // A quarter of the one-second duration has passed. The blend must start from where the first
    // transition was stopped, not from the origin.
    EXPECT_THAT(Position(),
                IsNear(ZemuMath::Lerp(halfway, Vector3(5, 10, 0), 0.25f, InterpolationType::Smoother)));
    // Brings the second transition to five frames: four for its duration and one for the callback.
    runtime.AdvanceFrames(4, 0.25);
    EXPECT_THAT(Position(), IsNear(Vector3(5, 10, 0)));
    EXPECT_EQ(firstCallbacks, 0);
    EXPECT_EQ(secondCallbacks, 1);
}

TEST_F(CameraPositionerTest, ATransitionOfNoDurationAppliesAtOnceWithoutCallback)
{
    int callbacks = 0;
    positioner->TransitionToSetting(target, 2, [&] { ++callbacks; });
    runtime.Advance(0.25);
    // Given while the first transition is still running, so it must also stop that one. The twelve
    // frames below would be enough for the first to finish and call back.
    positioner->TransitionToSetting(target, 0, [&] { ++callbacks; });
    EXPECT_THAT(Position(), IsNear(target.position));
    runtime.AdvanceFrames(12, 0.25);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(CameraPositionerTest, FieldsOfViewChangeOnlyWhenNeitherSideIsNegative)
{
    positioner->TransitionToSetting(CameraSetting(target.position, target.rotation, -1), 1);
    runtime.AdvanceFrames(6, 0.25);
    EXPECT_EQ(camera->FieldOfView(), 60);
    // Now the camera's side is the negative one, and the field of view is again left alone.
    camera->SetFieldOfView(-5);
    positioner->TransitionToSetting(CameraSetting(), 1);
    runtime.AdvanceFrames(6, 0.25);
    EXPECT_EQ(camera->FieldOfView(), -5);
}

TEST_F(CameraPositionerTest, RotationsBlendTheShorterWay)
{
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // A quaternion and its negation describe the same rotation, but blending straight toward the
    // negated one would go the long way, 270 degrees, and stand at 135 halfway. The expected 45
    // shows that the shorter way is taken.
    Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    positioner->TransitionToSetting(CameraSetting(Vector3::Zero(), negated, -1), 2);
    runtime.AdvanceFrames(4, 0.25); // a time share of 0.5: Smoother gives 0.5
    EXPECT_NEAR(Quaternion::Angle(Quaternion(), cameraObject->GetTransform()->Rotation()), 45, 1e-3f);
}

TEST_F(CameraPositionerTest, ApplierSendsTheMainPositionerThereWhenEnabled)
{
    SceneObject* holder = SceneObject::Create("Holder");
    // Kept inactive while the applier is configured, because enabling it starts the transition.
    holder->SetActive(false);
    auto* applier = holder->AddComponent<CameraSettingApplier>();
    applier->Set(target);
    applier->SetTransitionDuration(1);
    std::vector<std::string> calls;
    applier->transitionStarted = [&] { calls.push_back("started"); };
    applier->transitionFinished = [&] { calls.push_back("finished"); };
    holder->SetActive(true);
    // No positioner was given to the applier; it found the one on the main camera.
    EXPECT_EQ(applier->GetCameraPositioner(), positioner);
    // The start is reported during activation, before any frame has run.
    EXPECT_THAT(calls, ElementsAre("started"));
    runtime.AdvanceFrames(6, 0.25);
    EXPECT_THAT(calls, ElementsAre("started", "finished"));
    EXPECT_THAT(Position(), IsNear(target.position));
}

TEST_F(CameraPositionerTest, ApplyingAtOnceStillReportsTheStart)
{
    SceneObject* holder = SceneObject::Create("Holder");
    holder->SetActive(false);
    auto* applier = holder->AddComponent<CameraSettingApplier>();
    // Without this, activating the holder would start a transition of its own and disturb the
    // counts.
    applier->SetTransitionWhenEnabled(false);
    holder->SetActive(true);
    int started = 0;
    int finished = 0;
    applier->transitionStarted = [&] { ++started; };
    applier->transitionFinished = [&] { ++finished; };
    applier->Set(target);
    // With no duration the pose is set at once and the start is reported. The finish never is,
    // since the positioner makes no callback in this case.
    applier->Apply(0);
    EXPECT_THAT(Position(), IsNear(target.position));
    runtime.AdvanceFrames(3, 0.25);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 0);
}

// Does without the fixture, whose camera has a positioner; this main camera has none to find.
TEST(CameraSettingApplier, WithoutAPositionerLogsWhenEnabled)
{
    Runtime runtime;
    SceneObject* cameraObject = SceneObject::Create("Camera");
    cameraObject->SetTag(Camera::MAIN_CAMERA_TAG);
    cameraObject->AddComponent<Camera>();
    LogCapture log;
    // The holder is active from the start, so adding the component enables it and logs the error
    // without a frame passing.
    SceneObject::Create("Holder")->AddComponent<CameraSettingApplier>();
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ElementsAre("Can't apply transition, no CameraPositioner assigned!"));
}

} // namespace
