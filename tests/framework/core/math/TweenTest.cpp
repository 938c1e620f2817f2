/*
 * Checks when ZemuMath::AutoLerp delivers values, when it finishes and when it refuses to start,
 * on a clock whose frame lengths the tests choose. The fixture supplies a host component and a
 * live runner; a test starts a tween, then advances frames. Callbacks from Assign and Finish write
 * into the last entry of a shared list, and Frames opens a new entry before each advance, so the
 * list shows which call or frame caused what. The final test avoids the fixture because it needs a
 * runtime with no runner.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/LogCapture.h"
#include "framework/core/math/ZemuMath.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "support/EngineMatchers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using Zemu::InterpolationType;
using Zemu::RoutineRunner;
using Zemu::XSingletonActivator;
using Zemu::Helpers::SupportedLerpType;
using Zemu::Helpers::ZemuMath;

namespace
{

// Tweens take exactly the nine kinds that eased interpolation handles.
static_assert(SupportedLerpType<int> && SupportedLerpType<Color32> && SupportedLerpType<Quaternion>);
// Refusing double and bool shows that being arithmetic is not enough to qualify.
static_assert(!SupportedLerpType<double> && !SupportedLerpType<Vector4> && !SupportedLerpType<bool>);

class Host : public Behaviour
{
public:
    static void Describe(TypeBuilder<Host>& type) { type.Base<Behaviour>(); }
};

/// A host component and a routine runner on a clock of 0.25 s frames; records what the tweens do, one
/// entry for the starting call and one per frame.
class ZemuMathTweens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SceneObject::Create("Registry")->AddComponent<XSingletonActivator>()->SetPrintDebug(false);
        SceneObject::Create("Runner")->AddComponent<RoutineRunner>();
        host = SceneObject::Create("host")->AddComponent<Host>();
        // This frame has zero length and adds no entry, so a test still begins with the single
        // entry for its starting call.
        runtime.Advance(0);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The entry must exist before the clock moves, because callbacks that run during the
            // advance write to the last one.
            steps.emplace_back();
            runtime.Advance(0.25);
        }
    }
    std::function<void(const float&)> Assign()
    {
        return [this](const float& value) { Note(testing::PrintToString(value)); };
    }
    std::function<void()> Finish()
    {
        return [this] { Note("finish"); };
    }
    void Note(const std::string& what)
    {
        std::string& step = steps.back();
        // Callbacks within one step are joined by a space, so "10 finish" means both came in the
        // same call or frame, and an empty entry means neither came.
        step += step.empty() ? what : " " + what;
    }

    Runtime runtime;
    Host* host = nullptr;
    // Starts with one entry because Note needs a last element even before the first frame.
    std::vector<std::string> steps{""};
};

struct TimelineCase
{
    float delay;
    float duration;
    std::vector<std::string> steps; // the starting call, then each frame
};

TEST_F(ZemuMathTweens, ValuesFollowTheDelayAndDurationThenFinishOneFrameAfterReachingTo)
{
    // With 0.25 s frames, a 0.5 s tween from 0 to 10 gives 0 at once, then 5 and 10, and finishes
    // a frame later. A 0.5 s delay puts the first value on the second frame. A zero duration goes
    // straight to 10 and finishes in the same step, and a negative delay counts as none.
    const TimelineCase cases[] = {
        {0, 0, {"10 finish", ""}},
        {0, 0.5f, {"0", "5", "10", "finish", ""}},
        {-1, 0.5f, {"0", "5", "10", "finish", ""}},
        {0.5f, 0, {"", "", "10 finish", ""}},
        {0.5f, 0.5f, {"", "", "0", "5", "10", "finish", ""}},
    };
    for (const TimelineCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << ", duration " << c.duration);
        steps = {""};
        ZemuMath::AutoLerp(host, 0.0f, 10.0f, c.duration, Assign(), InterpolationType::Linear, c.delay,
                           Finish());
        // One less than the entries, since the first belongs to the starting call.
        Frames(static_cast<int>(c.steps.size()) - 1);
        EXPECT_THAT(steps, ElementsAreArray(c.steps));
    }
}

TEST_F(ZemuMathTweens, LastValueIsExactlyToWhenAFrameOvershootsTheDuration)
{
    std::vector<float> values;
    ZemuMath::AutoLerp(host, 0.0f, 10.0f, 1, [&](const float& value) { values.push_back(value); });
    // Elapsed time reaches 0.3, 0.6, 0.9 and then 1.2 s against a duration of 1 s. The starting
    // call and four frames make five values.
    runtime.AdvanceFrames(4, 0.3);
    ASSERT_EQ(values.size(), 5u);
    EXPECT_GT(values[3], 9.0f);
    EXPECT_EQ(values.back(), 10.0f);
    runtime.AdvanceFrames(2, 0.3);
    EXPECT_EQ(values.size(), 5u);
}

TEST_F(ZemuMathTweens, UnscaledTimeRunsWhileGameTimeIsPaused)
{
    Time::SetTimeScale(0);
    std::vector<Vector3> real;
    std::vector<Vector3> game;
    bool realFinished = false;
    ZemuMath::AutoLerp(
        host, Vector3::Zero(), Vector3::One(), 0.5f, [&](const Vector3& v) { real.push_back(v); },
        InterpolationType::Linear, 0.25f, true, [&] { realFinished = true; });
    ZemuMath::AutoLerp(host, Vector3::Zero(), Vector3::One(), 0.5f,
                       [&](const Vector3& v) { game.push_back(v); });
    // The unscaled tween spends one frame on its delay, two on reaching the end value and the
    // fourth on finishing.
    runtime.AdvanceFrames(4, 0.25);
    EXPECT_THAT(real,
                ElementsAre(IsNear(Vector3::Zero()), IsNear(Vector3::One() * 0.5f), IsNear(Vector3::One())));
    EXPECT_TRUE(realFinished);
    EXPECT_THAT(game, testing::Each(IsNear(Vector3::Zero())));
}

TEST_F(ZemuMathTweens, StoppingThroughTheHandleEndsItWithoutFinishing)
{
    RoutineHandle handle =
        ZemuMath::AutoLerp(host, 0.0f, 10.0f, 1, Assign(), InterpolationType::Linear, 0, Finish());
    Frames(1);
    host->StopRoutine(handle);
    // Without the stop, 5, 7.5, 10 and the finish would need four more frames, so five are enough
    // to show it ended.
    Frames(5);
    EXPECT_THAT(steps, ElementsAre("0", "2.5", "", "", "", "", ""));
}

TEST_F(ZemuMathTweens, RunsOnTheRoutineRunnerWithoutABehaviour)
{
    RoutineHandle handle = ZemuMath::AutoLerp(
        0, 4, 0.5f, [this](const int& v) { Note(std::to_string(v)); }, InterpolationType::Linear, 0, [] {});
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("0", "2", "4", ""));
    // The third frame only ran the empty finish action, which leaves no text but ends the routine.
    EXPECT_FALSE(handle.IsRunning());
    RoutineRunner::Instance->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(ZemuMath::AutoLerp(0.0f, 1.0f, 1, Assign()));
}

TEST_F(ZemuMathTweens, InactiveComponentIsRefusedWithAWarning)
{
    LogCapture capture;
    host->GetSceneObject()->SetActive(false);
    // Zero duration and delay would assign and finish inside this call, so an untouched entry
    // proves that the refusal came first.
    EXPECT_FALSE(ZemuMath::AutoLerp(host, 0.0f, 10.0f, 0, Assign(), InterpolationType::Linear, 0, Finish()));
    EXPECT_THAT(steps, ElementsAre(""));
    EXPECT_THAT(capture.Messages(LogLevel::Warning), ElementsAre(HasSubstr("inactive")));
}

TEST_F(ZemuMathTweens, MissingAssignActionOrBehaviourStartsNothing)
{
    LogCapture capture;
    EXPECT_FALSE(ZemuMath::AutoLerp(host, 0.0f, 1.0f, 0, nullptr, InterpolationType::Linear, 0, Finish()));
    EXPECT_FALSE(ZemuMath::AutoLerp(Color(), Color(), 0, nullptr));
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("AssignAction cannot be null.", "AssignAction cannot be null."));
    // Drops the two earlier errors so that the next check sees only the message about the
    // behaviour.
    capture.Clear();
    EXPECT_FALSE(
        ZemuMath::AutoLerp(nullptr, 0.0f, 1.0f, 0, Assign(), InterpolationType::Linear, 0, Finish()));
    EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(HasSubstr("needs a behaviour")));
    EXPECT_THAT(steps, ElementsAre(""));
}

TEST(ZemuMathTweensWithoutRunner, RunnerFormLogsAndStartsNothing)
{
    Runtime runtime;
    LogCapture capture;
    bool called = false;
    EXPECT_FALSE(ZemuMath::AutoLerp(0.0f, 1.0f, 0, [&](const float&) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre(HasSubstr("needs a live RoutineRunner")));
}

} // namespace
