/*
 * Tests delayed calls, timers and stopwatches on a simulated clock that moves only when a test
 * advances it. TimingTest first creates a registry and a runner, because delayed work and timer
 * callbacks are carried out by the live RoutineRunner. Each test then plans something, steps
 * through frames of 0.25 s and counts the callbacks. Two tests leave the runner out and expect
 * logged errors instead of calls.
 */
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/LogCapture.h"
#include "framework/core/singletons/RoutineRunner.h"
#include "framework/core/singletons/XSingletonActivator.h"
#include "framework/core/singletons/XStopwatch.h"
#include "framework/core/singletons/XTimer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Zemu;

namespace
{

/// A registry with a runner at the root of the scene, on a clock of 0.25 s frames.
class TimingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry comes before the runner, so it already exists when the runner registers as
        // a singleton.
        SceneObject::Create("Registry")->AddComponent<XSingletonActivator>()->SetPrintDebug(false);
        SceneObject::Create("Runner")->AddComponent<RoutineRunner>();
        // A frame of zero length lets the new components settle without moving the clock.
        runtime.Advance(0);
    }
    // Adding 0.5 before the cast rounds to the nearest whole frame: 0.75 s gives 3.5, cut to 3
    // frames. Times that are not multiples of 0.25 are therefore not met exactly.
    void Seconds(double seconds) { runtime.AdvanceFrames(static_cast<int>(seconds / 0.25 + 0.5), 0.25); }

    Runtime runtime;
};

// Counts once when it starts and once more a frame later, so a value of 1 means it has only just
// started. The counter is held by reference across the suspension and must outlive every
// resumption.
Routine Count(int& counter)
{
    ++counter;
    co_await Wait::NextFrame();
    ++counter;
}

TEST_F(TimingTest, RunnerSurvivesSceneLoadsAtTheRoot)
{
    SceneManager::RegisterScene("Next", [](Scene&) {});
    SceneManager::LoadScene("Next");
    EXPECT_TRUE(RoutineRunner::HasInstance());
}

TEST_F(TimingTest, RunWithADelayStartsLaterAndStopsBeforeItStarts)
{
    int started = 0;
    RoutineRunner::Run(Count(started), 0.5f);
    EXPECT_EQ(started, 0);
    Seconds(0.5);
    EXPECT_EQ(started, 1);

    int stopped = 0;
    RoutineHandle handle = RoutineRunner::Run(Count(stopped), 0.5f);
    // One frame is half the delay, so the handle is stopped while the routine is still waiting to
    // begin.
    Seconds(0.25);
    RoutineRunner::Stop(handle);
    Seconds(1);
    EXPECT_EQ(stopped, 0);
}

TEST_F(TimingTest, ExecuteDelayedRunsAtOnceForNoDelayAndIgnoresAMissingAction)
{
    int calls = 0;
    // An empty handle means that nothing is left to stop: without a delay the action has already
    // run inside the call, and without an action nothing was planned.
    EXPECT_FALSE(RoutineRunner::ExecuteDelayed(0, [&] { ++calls; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(RoutineRunner::ExecuteDelayed(1, nullptr));
    EXPECT_TRUE(RoutineRunner::ExecuteDelayed(1, [&] { ++calls; }));
    Seconds(0.75);
    EXPECT_EQ(calls, 1);
    Seconds(0.25);
    EXPECT_EQ(calls, 2);
}

TEST_F(TimingTest, ExecuteDelayedInRealTimeIgnoresTheTimeScale)
{
    int calls = 0;
    Time::SetTimeScale(0);
    RoutineRunner::ExecuteDelayed(
        1, [&] { ++calls; }, true);
    // With the time scale at 0 this call on game time never comes due. Had it run, calls would be
    // 11 instead of 1.
    RoutineRunner::ExecuteDelayed(1, [&] { calls += 10; });
    Seconds(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, ExecuteAfterWaitsOnceForTheInstruction)
{
    int calls = 0;
    RoutineRunner::ExecuteAfter(std::nullopt, [&] { ++calls; });
    // Adding 10 here and 1 above lets a single number show which action ran: 1 is the first alone,
    // 11 is both, once each.
    RoutineRunner::ExecuteAfter(Wait::Seconds(0.5f), [&] { calls += 10; });
    Seconds(0.25);
    EXPECT_EQ(calls, 1);
    Seconds(0.25);
    EXPECT_EQ(calls, 11);
}

TEST_F(TimingTest, StopAllStopsPlannedTimerCalls)
{
    int calls = 0;
    XTimer timer(
        1, [&] { ++calls; }, false);
    timer.Resume();
    // The timer's callback is planned as a routine on the runner, so StopAll removes it too and
    // the 2 s that follow bring no call.
    RoutineRunner::StopAll();
    Seconds(2);
    EXPECT_EQ(calls, 0);
}

TEST(RoutineRunner, OperationsWithoutARunnerLogAndReturnNothing)
{
    Runtime runtime;
    LogCapture capture;
    int calls = 0;
    EXPECT_FALSE(RoutineRunner::ExecuteDelayed(1, [&] { ++calls; }));
    RoutineRunner::StopAll();
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre(
                    "RoutineRunner ExecuteDelayed needs a live RoutineRunner; place one in the first scene.",
                    "RoutineRunner StopAll needs a live RoutineRunner; place one in the first scene."));
}

// ---- XTimer ----

TEST_F(TimingTest, NewTimerStandsPausedAtItsEnd)
{
    XTimer timer(2);
    // A timer made with default settings counts as finished: it is paused, elapsed and at progress
    // 1 until Restart sets it to zero and runs it.
    EXPECT_TRUE(timer.IsPaused());
    EXPECT_TRUE(timer.HasElapsed());
    EXPECT_FALSE(timer.IsRunning());
    EXPECT_EQ(timer.Progress(), 1);
    timer.Restart();
    EXPECT_EQ(timer.Elapsed(), 0);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(timer.Elapsed(), 0.5f);
    EXPECT_EQ(timer.ToString(), "0.50s / 2.00s (25 %, Running)");
}

TEST_F(TimingTest, CallbackComesOnceAtTheDurationAndPausingDelaysIt)
{
    int calls = 0;
    // The false makes the timer begin at zero instead of at its end, so Resume has the whole
    // duration ahead of it.
    XTimer timer(
        2, [&] { ++calls; }, false);
    timer.Resume();
    Seconds(1);
    timer.Pause();
    Seconds(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(timer.Elapsed(), 1);
    timer.Resume();
    // 1 s had been counted before the pause and the 3 s of pause do not count, so 1 s remains:
    // 0.75 s is too early and another 0.25 s reaches the duration.
    Seconds(0.75);
    EXPECT_EQ(calls, 0);
    Seconds(0.25);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(timer.HasElapsed());
    // Running out is a state of its own: the timer is neither paused nor running.
    EXPECT_FALSE(timer.IsPaused());
    EXPECT_FALSE(timer.IsRunning());
    Seconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, PausesAddUp)
{
    XTimer timer(5, false);
    timer.Resume();
    Seconds(1);
    timer.Pause();
    // Pausing and resuming at the same moment must neither lose nor add time, which leaves 1 + 1 =
    // 2 s elapsed and 5 - 2 = 3 s to go.
    timer.Resume();
    Seconds(1);
    timer.Pause();
    EXPECT_FLOAT_EQ(timer.Elapsed(), 2);
    EXPECT_FLOAT_EQ(timer.TimeLeft(), 3);
}

TEST_F(TimingTest, ElapseCallsBackOnceAndStopsAtDuration)
{
    int calls = 0;
    XTimer atEnd(2, [&] { ++calls; });
    // This timer already stands at its end, so Elapse has nothing to finish and makes no call.
    atEnd.Elapse();
    EXPECT_EQ(calls, 0);

    XTimer before(
        2, [&] { ++calls; }, false);
    before.Elapse();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(before.Progress(), 1);
    EXPECT_TRUE(before.IsPaused());

    XTimer running(
        1, [&] { ++calls; }, false);
    running.Resume();
    Seconds(1);
    EXPECT_EQ(calls, 2);
    running.Elapse();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(running.HasElapsed());
}

TEST_F(TimingTest, ElapseOnARunningTimerCancelsThePlannedCall)
{
    int calls = 0;
    XTimer timer(
        1, [&] { ++calls; }, false);
    timer.Resume();
    Seconds(0.5);
    timer.Elapse();
    // The planned call would have come at 1 s. Elapse has already made it at 0.5 s, so a second
    // one would raise the count to 2.
    Seconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimingTest, NegativeDurationsBecomeZero)
{
    XTimer timer(4, false);
    timer.Reset(-3);
    EXPECT_EQ(timer.Duration(), 0);
    // With a duration of 0 the progress is defined as 1, so callers do not get the result of
    // dividing zero by zero.
    EXPECT_EQ(timer.Progress(), 1);
    EXPECT_TRUE(timer.HasElapsed());
}

TEST_F(TimingTest, RealTimeTimerCountsThroughAPausedGameClock)
{
    XTimer timer(2, false, true);
    timer.Resume();
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_FLOAT_EQ(timer.Elapsed(), 1);
}

TEST(XTimer, WithoutARunnerTheCallbackIsNotPlannedAndAnErrorIsLogged)
{
    Runtime runtime;
    LogCapture capture;
    int calls = 0;
    XTimer timer(
        1, [&] { ++calls; }, false);
    timer.Resume();
    // Eight frames of 0.25 s make 2 s, twice the duration, so the callback would have been due.
    runtime.AdvanceFrames(8, 0.25);
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ::testing::ElementsAre("XTimer: : Monitoring requires an instance of the RoutineRunner."));
    // The timer is past its end by now, and Elapse does not make up for the callback that was
    // missed.
    timer.Elapse();
    EXPECT_EQ(calls, 0);
}

// ---- XStopwatch ----

TEST_F(TimingTest, StopwatchCountsPausesAndRestartsFromAValue)
{
    XStopwatch watch;
    EXPECT_FALSE(watch.IsRunning());
    watch.Resume();
    Seconds(1);
    watch.Pause();
    Seconds(1);
    EXPECT_FLOAT_EQ(watch.Elapsed(), 1);
    watch.Resume();
    Seconds(0.5);
    // Resume on a running watch begins the current stretch anew and drops the 0.5 s since the
    // previous Resume. The total is thus 1 + 0.5 = 1.5 s, not 2.
    watch.Resume();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(watch.Elapsed(), 1.5f);
    EXPECT_EQ(watch.ToString(), "1.50s (Running)");
    // The argument is the value to count on from, so 1 s later the watch reads 6.
    watch.Restart(5);
    Seconds(1);
    EXPECT_FLOAT_EQ(watch.Elapsed(), 6);
    watch.Reset();
    EXPECT_EQ(watch.Elapsed(), 0);
    EXPECT_FALSE(watch.IsRunning());
}

TEST_F(TimingTest, RealTimeStopwatchAlsoMovesWithinAFrame)
{
    XStopwatch watch(true);
    watch.Resume();
    // Only the real clock moves and no frame passes, so the watch must read that clock when asked
    // instead of adding up frame times.
    runtime.AdvanceRealTime(0.5);
    EXPECT_FLOAT_EQ(watch.Elapsed(), 0.5f);
}

} // namespace
