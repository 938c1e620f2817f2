/*
 * Checks calls that are delayed through a host behaviour, handlers that remove themselves after
 * one run, and helpers for finding components and animator parameters. The delayed calls advance
 * only when the fixture steps its runtime, so a test schedules first, then moves time on, then
 * looks at what has run. Time scale and the life of the host decide whether a waiting call gets
 * its turn.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/events/Event.h"
#include "engine/events/ListenerList.h"
#include "framework/core/extensions/ActionExtensions.h"
#include "framework/core/extensions/AnimatorExtensions.h"
#include "framework/core/extensions/BehaviourExtensions.h"
#include "framework/core/extensions/ComponentExtensions.h"
#include "framework/core/extensions/SceneObjectExtensions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Engine;
using namespace Zemu::Extensions;
using ::testing::ElementsAre;

namespace
{

class Marker : public Behaviour
{
public:
    static void Describe(TypeBuilder<Marker>& type) { type.Base<Behaviour>(); }
};

class DeferredCalls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = SceneObject::Create("host")->AddComponent<Marker>();
        runtime.Advance(0);
    }
    // Advances in frames of a quarter second, so 2 seconds are 8 frames. Adding 0.5 before the
    // cast rounds to the nearest frame count instead of cutting off.
    void Seconds(double seconds) { runtime.AdvanceFrames(static_cast<int>(seconds / 0.25 + 0.5), 0.25); }

    Runtime runtime;
    Marker* host = nullptr;
};

TEST_F(DeferredCalls, NoDelayCallsAtOnceAndMissingPartsStartNothing)
{
    int calls = 0;
    // Without a positive delay the callback runs before DoAfter returns, and the handle is empty
    // because nothing is left to stop.
    EXPECT_FALSE(BehaviourExtensions::DoAfter(host, 0, [&] { ++calls; }));
    EXPECT_FALSE(BehaviourExtensions::DoAfter(host, -1, [&] { ++calls; }));
    EXPECT_EQ(calls, 2);
    // A missing callback or host also gives an empty handle, but here nothing is called and no
    // routine is started.
    EXPECT_FALSE(BehaviourExtensions::DoAfter(host, 0.5f, nullptr));
    EXPECT_FALSE(BehaviourExtensions::DoAfter(nullptr, 0.5f, [&] { ++calls; }));
    EXPECT_EQ(runtime.Routines().RunningCount(), 0u);
}

TEST_F(DeferredCalls, GameTimeWaitsThroughAPauseAndRealTimeDoesNot)
{
    std::vector<std::string> calls;
    BehaviourExtensions::DoAfter(
        host, 2, [&] { calls.push_back("real"); }, true);
    BehaviourExtensions::DoAfter(host, 2, [&] { calls.push_back("game"); });
    // At scale 0 the eight frames still pass 2 real seconds but no game time, so the second call
    // needs the full 2 seconds again after the scale is restored.
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_THAT(calls, ElementsAre("real"));
    Time::SetTimeScale(1);
    Seconds(2);
    EXPECT_THAT(calls, ElementsAre("real", "game"));
}

TEST_F(DeferredCalls, ADestroyedOrStoppedCallNeverRuns)
{
    int calls = 0;
    RoutineHandle stopped = BehaviourExtensions::DoAfter(host, 1, [&] { ++calls; });
    host->StopRoutine(stopped);
    BehaviourExtensions::DoAfter(host, 1, [&] { ++calls; });
    // The pointer is used once more after this call: a host marked for destruction must refuse new
    // calls as well as drop the waiting one.
    Object::Destroy(host);
    EXPECT_FALSE(BehaviourExtensions::DoAfter(host, 1, [&] { ++calls; }));
    Seconds(2);
    EXPECT_EQ(calls, 0);
}

// Raises the counter once before and once after a frame's wait. It keeps a reference to the
// caller's variable, which must therefore outlive the routine.
Routine TwoFrames(int& steps)
{
    ++steps;
    co_await Wait::NextFrame();
    ++steps;
}

TEST_F(DeferredCalls, WaitsForAWaitObjectOrANestedRoutine)
{
    int steps = 0;
    std::vector<std::string> calls;
    // The callback reads the counter when it runs, so the 2 in its text shows that the nested
    // routine has finished. One frame is enough for that, and the end-of-frame call comes after
    // it.
    BehaviourExtensions::DoAfter(host, TwoFrames(steps),
                                 [&] { calls.push_back("after routine " + std::to_string(steps)); });
    BehaviourExtensions::DoAfter(host, Wait::EndOfFrame(), [&] { calls.push_back("end of frame"); });
    Seconds(0.25);
    EXPECT_THAT(calls, ElementsAre("after routine 2", "end of frame"));
}

TEST(ActionExtensions, OneTimeHandlersRunOnceAndEachRemovesOnlyItself)
{
    Event<int, std::string> event;
    std::vector<std::string> calls;
    ActionExtensions::AddOneTimeAction(event, [&](int n, const std::string& s)
                                       { calls.push_back(s + std::to_string(n)); });
    // A handler without parameters is accepted for an event that passes two arguments.
    ActionExtensions::AddOneTimeAction(event, [&] { calls.push_back("no args"); });
    event.Add([&](int, std::string) { calls.push_back("kept"); });
    event.Invoke(1, "a");
    event.Invoke(2, "b");
    // The first two handlers remove themselves while the event is running, and the one behind them
    // must still be reached. The second round finds only that one.
    EXPECT_THAT(calls, ElementsAre("a1", "no args", "kept", "kept"));

    ListenerList<> list;
    int count = 0;
    ActionExtensions::AddOneTimeListener(list, [&] { ++count; });
    ActionExtensions::AddOneTimeListener(list, [&] { ++count; });
    list.Invoke();
    list.Invoke();
    // Each listener runs once over both rounds: a listener that stayed would raise the count above
    // 2, and one skipped by the other's removal would lower it.
    EXPECT_EQ(count, 2);
}

TEST(ComponentExtensions, LookUpsByLocationCacheLiveResults)
{
    Runtime runtime;
    SceneObject* grandparent = SceneObject::Create("grandparent");
    SceneObject* parent = SceneObject::Create("parent", grandparent);
    SceneObject* child = SceneObject::Create("child", parent);
    grandparent->AddComponent<Marker>();
    parent->AddComponent<Marker>();
    auto* probe = child->AddComponent<Animator>();

    Ref<Marker> cached;
    Marker* found =
        ComponentExtensions::AssignComponentField(*probe, cached, ComponentExtensions::Location::Parent);
    EXPECT_EQ(found->Name(), "parent");
    // Destroyed at once, so that the next lookup meets a dead cached reference and has to search
    // again; it then finds the grandparent's marker.
    Object::DestroyImmediate(found);
    EXPECT_EQ(ComponentExtensions::AssignComponentField(*probe, cached, ComponentExtensions::Location::Parent)
                  ->Name(),
              "grandparent");
    EXPECT_EQ(ComponentExtensions::GetLastComponentInParent<Marker>(probe)->Name(), "grandparent");
    // The child has no marker yet, so one is added to it.
    EXPECT_EQ(ComponentExtensions::GetForcedComponent<Marker>(*probe)->Name(), "child");
    Marker* inChildren = nullptr;
    EXPECT_TRUE(ComponentExtensions::TryGetComponentInChildren(*grandparent->GetTransform(), inChildren));
    // The search begins at the object itself, so the grandparent's own marker comes before the
    // child's new one.
    EXPECT_EQ(inChildren->Name(), "grandparent");

    child->SetActive(true);
    parent->SetActive(false);
    // The child's own flag is still true although its inactive parent hides it. Toggling goes by
    // that flag and therefore switches it off.
    SceneObjectExtensions::ToggleActive(*child);
    EXPECT_FALSE(child->ActiveSelf());
}

TEST(AnimatorExtensions, HasParameterByNameOrHash)
{
    Runtime runtime;
    auto* animator = SceneObject::Create("a")->AddComponent<Animator>();
    animator->AddParameter("Win", AnimatorParameterType::Trigger);
    // Starts at a value that differs from the results expected below, so a hash that was not
    // written would show.
    int hash = -1;
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "Win"));
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, Animator::StringToHash("Win")));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "Play", hash));
    // The hash is handed back even when the animator lacks the parameter, and an empty name gives
    // 0.
    EXPECT_EQ(hash, Animator::StringToHash("Play"));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "", hash));
    EXPECT_EQ(hash, 0);
    EXPECT_FALSE(AnimatorExtensions::HasParameter(nullptr, "Win"));
}

} // namespace
