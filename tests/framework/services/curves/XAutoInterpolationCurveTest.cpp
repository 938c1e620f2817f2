/*
 * Runs timed interpolation curves against a simulated clock that advances in frames of 0.25 s.
 * Sampling a paused curve starts its timer, and AutoLerp starts a routine that passes values to an
 * assign action and then calls a finish action. The fixture writes those calls into one text per
 * frame, so a test can check both their order and their frame. The last tests cover the cases in
 * which AutoLerp refuses to start or its curve is destroyed midway.
 */
#include "framework/services/curves/XAutoInterpolationCurve.h"

#include "framework/core/singletons/RoutineRunner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/LogCapture.h"
#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Zemu::InterpolationType;
using Zemu::Curves::XAutoInterpolationCurve;

namespace
{

// A behaviour with no logic of its own, needed because a routine started with a behaviour requires
// an active one.
class Host : public Behaviour
{
public:
    static void Describe(TypeBuilder<Host>& type) { type.Base<Behaviour>(); }
};

/// Records what a tween does: one entry for the starting call and one per frame of 0.25 s.
class XAutoInterpolationCurveTest : public Support::ServicesFixture
{
protected:
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The new entry has to exist before the clock advances, since Note writes to the last
            // one. An entry left empty shows that nothing was called in that frame.
            steps.emplace_back();
            runtime.Advance(0.25);
        }
    }
    std::function<void(float)> Assign()
    {
        return [this](float value) { Note(testing::PrintToString(value)); };
    }
    std::function<void()> Finish()
    {
        return [this] { Note("finish"); };
    }
    void Note(const std::string& what)
    {
        std::string& step = steps.back();
        // Calls within one frame are joined by a space in the order they came, as in "10 finish".
        step += step.empty() ? what : " " + what;
    }

    // The base fixture is constructed before this initializer runs, so its runtime already exists
    // when the object is created.
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();
    // The first entry takes what AutoLerp calls before a frame has passed; Note needs at least one
    // entry.
    std::vector<std::string> steps{""};
};

struct ClockCase
{
    std::string name;
    bool useRealtime;
    float progress;
};

class XAutoInterpolationCurveClocks : public XAutoInterpolationCurveTest,
                                      public testing::WithParamInterface<ClockCase>
{
};

TEST_P(XAutoInterpolationCurveClocks, SamplingRunsTheTimerOnItsClock)
{
    // At half speed, four frames of 0.25 s are 0.5 s of game time but 1 s of real time. Of a
    // duration of 2 s that is 0.25 or 0.5. After twelve more frames game time reaches exactly 2 s,
    // so both clocks have elapsed.
    Time::SetTimeScale(0.5f);
    XAutoInterpolationCurve curve(0, 10, 2, GetParam().useRealtime);
    EXPECT_TRUE(curve.IsPaused());
    // This first sample is what starts the timer; without it the frames below would not count.
    EXPECT_EQ(curve.Sample(), 0);
    EXPECT_TRUE(curve.IsRunning());
    runtime.AdvanceFrames(4, 0.25);
    EXPECT_FLOAT_EQ(curve.Progress(), GetParam().progress);
    EXPECT_FLOAT_EQ(curve.Sample(), 10 * GetParam().progress);
    runtime.AdvanceFrames(12, 0.25);
    EXPECT_TRUE(curve.HasElapsed());
    EXPECT_EQ(curve.Sample(), 10);
}

INSTANTIATE_TEST_SUITE_P(Clocks, XAutoInterpolationCurveClocks,
                         testing::Values(ClockCase{"GameTime", false, 0.25f},
                                         ClockCase{"RealTime", true, 0.5f}),
                         [](const auto& entry) { return entry.param.name; });

TEST_F(XAutoInterpolationCurveTest, ConstructorsMakeAPausedTimerOfTheDuration)
{
    XAutoInterpolationCurve plain;
    EXPECT_EQ(plain.Duration(), 1);
    EXPECT_FALSE(plain.UseRealtime());
    EXPECT_FALSE(plain.HasElapsed());
    XAutoInterpolationCurve shortOne(0.5f, true);
    EXPECT_EQ(shortOne.Duration(), 0.5f);
    EXPECT_TRUE(shortOne.UseRealtime());
    // Starts the source, so that the paused copy below shows that a copy takes over the duration
    // and clock but not the running state.
    shortOne.Sample();
    XAutoInterpolationCurve copy(shortOne);
    EXPECT_TRUE(copy.IsPaused());
    EXPECT_TRUE(copy.UseRealtime());
    EXPECT_EQ(copy.Duration(), 0.5f);
}

struct TweenCase
{
    std::string name;
    float duration;
    bool resetTimer;
    std::vector<std::string> steps; // the starting call, then each frame
    bool pausedAfterwards;
};

class XAutoInterpolationCurveTweens : public XAutoInterpolationCurveTest,
                                      public testing::WithParamInterface<TweenCase>
{
};

TEST_P(XAutoInterpolationCurveTweens, AssignsEachFrameThenTheEndValueThenFinishes)
{
    const TweenCase& tween = GetParam();
    XAutoInterpolationCurve curve(0, 10, InterpolationType::Linear, tween.duration);
    curve.AutoLerp(host, Assign(), tween.resetTimer, Finish());
    // The first expected entry belongs to the AutoLerp call itself and needs no frame.
    Frames(static_cast<int>(tween.steps.size()) - 1);
    EXPECT_THAT(steps, ElementsAreArray(tween.steps));
    EXPECT_EQ(curve.IsPaused(), tween.pausedAfterwards);
    // Exact comparison works because 0.25 and 0.5 have exact float forms. With a reset the timer
    // goes back to 0 and pauses; without one it stays at the duration.
    EXPECT_EQ(curve.Elapsed(), tween.pausedAfterwards ? 0 : tween.duration);
}

// With 0.5 s, the first frame is half way and gives 5, and the second gives the end value and
// finishes in the same frame. The trailing empty entry proves that nothing runs afterwards. A zero
// duration gives 10 at once and assigns it again in the next frame before finishing.
INSTANTIATE_TEST_SUITE_P(
    Durations, XAutoInterpolationCurveTweens,
    testing::Values(TweenCase{"HalfSecond", 0.5f, true, {"0", "5", "10 finish", ""}, true},
                    TweenCase{"KeepingTheTimer", 0.5f, false, {"0", "5", "10 finish", ""}, false},
                    TweenCase{"ZeroDuration", 0, true, {"10", "10 finish", ""}, true}),
    [](const auto& entry) { return entry.param.name; });

TEST_F(XAutoInterpolationCurveTest, RunsOnTheRoutineRunnerWithoutABehaviour)
{
    XAutoInterpolationCurve curve(0, 10, InterpolationType::Linear, 0.5f);
    EXPECT_TRUE(curve.AutoLerp(Assign(), true, nullptr));
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("0", "5", "10", ""));
}

TEST_F(XAutoInterpolationCurveTest, ATweenWithoutActionsStillRunsTheTimer)
{
    XAutoInterpolationCurve curve(0, 10, InterpolationType::Linear, 0.5f);
    // Both actions are null, so the routine has to skip them and still carry the timer to its end.
    RoutineHandle handle = curve.AutoLerp(host, nullptr, false, nullptr);
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(curve.HasElapsed());
}

TEST_F(XAutoInterpolationCurveTest, ATweenWhoseCurveIsGoneEndsQuietly)
{
    auto curve = std::make_unique<XAutoInterpolationCurve>(0, 10, InterpolationType::Linear, 1);
    RoutineHandle handle = curve->AutoLerp(Assign(), true, Finish());
    // The value 0 was already assigned in the call. With the curve gone, the routine must end
    // without touching it, assigning again or calling finish.
    curve.reset();
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(steps, ElementsAre("0", "", ""));
}

TEST_F(XAutoInterpolationCurveTest, RefusesAMissingOrInactiveBehaviourWithItsContext)
{
    XAutoInterpolationCurve curve;
    LogCapture log;
    EXPECT_FALSE(curve.AutoLerp(nullptr, Assign()));
    // An inactive behaviour gives the same message as a missing one, but the log entry then
    // carries the behaviour as its context.
    host->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(curve.AutoLerp(host, Assign()));
    const std::string message = "XAutoInterpolationCurve: : The behaviour that executes the AutoLerpRoutine "
                                "can't be NULL or disabled.";
    std::vector<LogEntry> entries = log.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].message, message);
    EXPECT_EQ(entries[0].context, nullptr);
    EXPECT_EQ(entries[1].message, message);
    EXPECT_EQ(entries[1].context, host);
    EXPECT_EQ(entries[1].level, LogLevel::Error);
    EXPECT_THAT(steps, ElementsAre(""));
}

TEST(XAutoInterpolationCurve, RefusesToRunWithoutARoutineRunner)
{
    // A bare Runtime takes the place of the services fixture here, so there is no RoutineRunner
    // for the overload without a behaviour to use.
    Runtime runtime;
    LogCapture log;
    XAutoInterpolationCurve curve;
    EXPECT_FALSE(curve.AutoLerp([](float) {}));
    EXPECT_THAT(
        log.Messages(LogLevel::Error),
        ElementsAre("XAutoInterpolationCurve: : AutoLerpRoutine requires a RoutineRunner to execute.\n"
                    "If you want to run it on a specific behaviour, use the other overload of this "
                    "function."));
}

} // namespace
