/*
 * Runs coroutines on a behaviour and checks when they resume, what ends them and what they leave
 * in the log. The host's callbacks and the routines write to the same list of strings, so the
 * order of the entries shows where in the frame a wait resumed. A test starts a routine, advances
 * the runtime by hand with chosen frame lengths, and compares the list. Time passes solely through
 * those advances, which keeps the waits exact.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/diagnostics/LogCapture.h"
#include "engine/routines/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

class Host : public Behaviour
{
public:
    static void Describe(TypeBuilder<Host>& type) { type.Base<Behaviour>(); }
    std::vector<std::string> log;

protected:
    void FixedUpdate() override { log.push_back("fixed"); }
    void Update() override { log.push_back("update"); }
    void LateUpdate() override { log.push_back("late"); }
};

// The log is taken by reference, so it must outlive the suspended routine. The wait and the name
// are taken by value and live in the coroutine's own frame, which lets callers pass temporaries.
Routine Steps(std::vector<std::string>& log, Wait wait, std::string name)
{
    log.push_back(name + " begins");
    co_await std::move(wait);
    log.push_back(name + " resumes");
}

class RoutineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = SceneObject::Create("host")->AddComponent<Host>();
        // An empty first frame gets the host's start-up over with, and clearing the log afterwards
        // lets the tests compare it from an empty list.
        runtime.Advance(0);
        host->log.clear();
    }
    /// Frames of exactly one physics step.
    void Frames(int count) { runtime.AdvanceFrames(count, double(1.0f / 30)); }

    Runtime runtime;
    Host* host = nullptr;
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall)
{
    host->StartRoutine(Steps(host->log, Wait::NextFrame(), "r"));
    EXPECT_THAT(host->log, ElementsAre("r begins"));
    Frames(1);
    // A next-frame wait resumes between Update and LateUpdate, not at the start of the frame.
    EXPECT_THAT(host->log, ElementsAre("r begins", "fixed", "update", "r resumes", "late"));
}

TEST_F(RoutineTest, EachWaitResumesAtItsPointOfTheFrame)
{
    host->StartRoutine(Steps(host->log, Wait::FixedStep(), "fixed-wait"));
    host->StartRoutine(Steps(host->log, Wait::EndOfFrame(), "end-wait"));
    // Drops the two "begins" entries, so that the list holds just the one frame that follows.
    host->log.clear();
    Frames(1);
    EXPECT_THAT(host->log, ElementsAre("fixed", "fixed-wait resumes", "update", "late", "end-wait resumes"));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot)
{
    host->StartRoutine(Steps(host->log, Wait::Seconds(0.5f), "game"));
    host->StartRoutine(Steps(host->log, Wait::RealSeconds(0.5f), "real"));
    // With the scale at 0, two frames of 0.25 s add up to 0.5 real seconds but to no game time, so
    // just the real wait ends.
    Time::SetTimeScale(0);
    runtime.AdvanceFrames(2, 0.25);
    EXPECT_THAT(host->log, ::testing::Contains("real resumes"));
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("game resumes")));
    Time::SetTimeScale(1);
    // Game time starts to count here: 0.25 s after this frame is too little, and the next one
    // reaches the 0.5 s.
    runtime.AdvanceFrames(1, 0.25);
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("game resumes")));
    runtime.AdvanceFrames(1, 0.25);
    EXPECT_THAT(host->log, ::testing::Contains("game resumes"));
}

TEST_F(RoutineTest, ConditionWaitsAreAskedEveryFrame)
{
    bool open = false;
    // Both conditions capture the flag by reference and turn at the same moment: one waits until
    // it is true, the other while it is false.
    host->StartRoutine(Steps(host->log, Wait::Until([&] { return open; }), "until"));
    host->StartRoutine(Steps(host->log, Wait::While([&] { return !open; }), "while"));
    runtime.AdvanceFrames(3, 0.1);
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("until resumes")));
    open = true;
    runtime.AdvanceFrames(1, 0.1);
    EXPECT_THAT(host->log, ::testing::IsSupersetOf({"until resumes", "while resumes"}));
}

Routine Outer(std::vector<std::string>& log)
{
    log.push_back("outer begins");
    // Awaiting a routine runs its first step at once, so "inner begins" is logged before the
    // starting call returns.
    co_await Steps(log, Wait::Seconds(0.5f), "inner");
    log.push_back("outer ends");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn)
{
    RoutineHandle handle = host->StartRoutine(Outer(host->log));
    EXPECT_THAT(host->log, ElementsAre("outer begins", "inner begins"));
    // Two frames of 0.25 s end the inner wait, and the outer routine finishes in that same frame
    // instead of one later.
    runtime.AdvanceFrames(2, 0.25);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(host->log, ::testing::IsSupersetOf({"inner resumes", "outer ends"}));
}

Routine WaitFor(std::vector<std::string>& log, RoutineHandle other)
{
    co_await other;
    log.push_back("other done");
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineEndsWhenItFinishesOrStops)
{
    RoutineHandle slow = host->StartRoutine(Steps(host->log, Wait::Seconds(10), "slow"));
    host->StartRoutine(WaitFor(host->log, slow));
    // Half a second of the ten has passed, so the awaited routine is still running.
    runtime.AdvanceFrames(2, 0.25);
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("other done")));
    // A stopped routine counts as over for those waiting on it. Otherwise the waiter would hang,
    // as the ten seconds are far from up.
    host->StopRoutine(slow);
    runtime.AdvanceFrames(1, 0.25);
    EXPECT_THAT(host->log, ::testing::Contains("other done"));
}

TEST_F(RoutineTest, StoppedRoutinesNeverResume)
{
    RoutineHandle one = host->StartRoutine(Steps(host->log, Wait::NextFrame(), "one"));
    host->StartRoutine(Steps(host->log, Wait::NextFrame(), "two"));
    host->StopRoutine(one);
    // Stopping a routine again, or stopping an empty handle, does nothing and leaves "two"
    // running.
    host->StopRoutine(one);
    host->StopRoutine(RoutineHandle());
    Frames(1);
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("one resumes")));
    EXPECT_THAT(host->log, ::testing::Contains("two resumes"));
    host->StartRoutine(Steps(host->log, Wait::NextFrame(), "three"));
    host->StopAllRoutines();
    Frames(1);
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("three resumes")));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButDisablingDoesNot)
{
    host->StartRoutine(Steps(host->log, Wait::NextFrame(), "kept"));
    // A disabled behaviour gets no Update, yet its routines go on. They depend on the scene object
    // being active.
    host->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(host->log, ::testing::Contains("kept resumes"));

    host->SetEnabled(true);
    host->StartRoutine(Steps(host->log, Wait::NextFrame(), "stopped"));
    host->GetSceneObject()->SetActive(false);
    // Reactivating before the next frame does not bring the routine back: it ended when the object
    // went inactive, not when the frame came.
    host->GetSceneObject()->SetActive(true);
    Frames(1);
    EXPECT_THAT(host->log, ::testing::Not(::testing::Contains("stopped resumes")));
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAWarning)
{
    host->GetSceneObject()->SetActive(false);
    LogCapture capture;
    RoutineHandle handle = host->StartRoutine(Steps(host->log, Wait::NextFrame(), "r"));
    EXPECT_FALSE(handle);
    // The empty log shows that calling Steps merely creates the routine. Its body begins inside
    // StartRoutine, which refused here.
    EXPECT_TRUE(host->log.empty());
    EXPECT_THAT(capture.Messages(LogLevel::Warning),
                ElementsAre("A routine can't start on 'host': its scene object is inactive."));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines)
{
    host->StartRoutine(Steps(host->log, Wait::Seconds(1), "r"));
    std::vector<std::string>* log = &host->log;
    (void)log;
    Object::Destroy(host->GetSceneObject());
    // Two seconds go by, well past the one-second wait. A resume would write to the log of the
    // destroyed host, so the routine must be gone by then.
    runtime.AdvanceFrames(8, 0.25);
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

// Throws after a suspension, so the error arises inside the frame that resumes it and not in the
// starting call.
Routine Throws()
{
    co_await Wait::NextFrame();
    throw std::runtime_error("boom");
}

TEST_F(RoutineTest, AnErrorInARoutineIsLoggedAndEndsIt)
{
    LogCapture capture;
    RoutineHandle handle = host->StartRoutine(Throws());
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre("A routine stopped with an error: boom"));
}

TEST_F(RoutineTest, AConditionThatThrowsEndsItsRoutineWithTheErrorLogged)
{
    LogCapture capture;
    RoutineHandle handle = host->StartRoutine(
        Steps(host->log, Wait::Until([]() -> bool { throw std::runtime_error("no answer"); }), "asking"));
    // The second frame shows that the error stays within the routine: the host's callbacks carry
    // on, and the condition is not asked again, as one error is logged.
    Frames(2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(host->log,
                ElementsAre("asking begins", "fixed", "update", "late", "fixed", "update", "late"));
    EXPECT_THAT(capture.Messages(LogLevel::Error), ElementsAre("A routine stopped with an error: no answer"));
}

} // namespace
