/*
 * Verifies which lifecycle callbacks behaviours receive, in what order, and how game time drives
 * them. Probes write "name.Callback" entries to the shared list g_calls while the tests load
 * scenes, switch objects on and off, destroy them and advance the runtime by hand. The later tests
 * turn to the clock: the number of physics steps, the time scale, the cap on long frames and the
 * smoothed frame time.
 */
#include "engine/base/MissingObjectError.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

std::vector<std::string> g_calls;

/// Records every callback as "name.Callback".
class Probe : public Behaviour
{
public:
    static void Describe(TypeBuilder<Probe>& type) { type.Base<Behaviour>(); }

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* callback) { g_calls.push_back(Name() + "." + callback); }
};

// A lower order runs earlier, so these probes go before plain ones in each phase, whatever their
// place in the tree.
class EarlyProbe : public Probe
{
public:
    static void Describe(TypeBuilder<EarlyProbe>& type) { type.Base<Probe>().Order(-100); }
};

class LifecycleTest : public ::testing::Test
{
protected:
    // The list is global and outlives each test, so entries left by an earlier test are dropped
    // here.
    void SetUp() override { g_calls.clear(); }
    Runtime runtime;
};

TEST_F(LifecycleTest, SceneLoadRunsCreationByOrderThenEnablingThenLoadedThenStart)
{
    SceneManager::RegisterScene("Level",
                                [](Scene&)
                                {
                                    SceneObject::Create("a")->AddComponent<Probe>();
                                    SceneObject* b = SceneObject::Create("b");
                                    b->AddComponent<Probe>();
                                    // Created last and deepest in the tree, yet first in each
                                    // phase because of its order.
                                    SceneObject::Create("c", b)->AddComponent<EarlyProbe>();
                                    SceneObject* hidden = SceneObject::Create("hidden");
                                    hidden->AddComponent<Probe>();
                                    // The probe was added while this object was still active, and
                                    // it still gets no Awake: callbacks are held back until the
                                    // scene function has returned.
                                    hidden->SetActive(false);
                                });
    SceneManager::SceneLoaded().Add([](Scene* scene, LoadSceneMode)
                                    { g_calls.push_back("loaded " + scene->Name()); });

    SceneManager::LoadScene("Level");
    runtime.AdvancePhysicsSteps(1);

    // Each phase finishes for all the objects before the next one starts, so an OnEnable can rely
    // on every Awake of the scene having run. Between equal orders, a goes before b.
    EXPECT_THAT(g_calls, ElementsAre("c.Awake", "a.Awake", "b.Awake", "c.OnEnable", "a.OnEnable",
                                     "b.OnEnable", "loaded Level", "c.Start", "a.Start", "b.Start",
                                     "c.FixedUpdate", "a.FixedUpdate", "b.FixedUpdate", "c.Update",
                                     "a.Update", "b.Update", "c.LateUpdate", "a.LateUpdate", "b.LateUpdate"));
}

TEST_F(LifecycleTest, AddingToAnActiveObjectCreatesAndEnablesAtOnceAndStartsBeforeTheNextUpdate)
{
    SceneObject* object = SceneObject::Create("p");
    object->AddComponent<Probe>();
    EXPECT_THAT(g_calls, ElementsAre("p.Awake", "p.OnEnable"));
    // Start is held back until this frame. A physics step takes 1/30 s, so none is due within 0.01
    // s and FixedUpdate is absent.
    runtime.Advance(0.01);
    EXPECT_THAT(g_calls, ElementsAre("p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDeactivationDisables)
{
    SceneObject* parent = SceneObject::Create("parent");
    // Inactive before the child exists, so the child's probe is added without any callback,
    // although the child itself is not switched off.
    parent->SetActive(false);
    SceneObject::Create("child", parent)->AddComponent<Probe>();
    runtime.Advance(0.01);
    EXPECT_TRUE(g_calls.empty());

    parent->SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("child.Awake", "child.OnEnable"));
    // Switching off and on again repeats OnDisable and OnEnable, but Awake runs only the first
    // time.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_THAT(g_calls, ElementsAre("child.Awake", "child.OnEnable", "child.OnDisable", "child.OnEnable"));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoFrameCallbacksAndStartsWhenEnabled)
{
    SceneObject* object = SceneObject::Create("p");
    auto* probe = object->AddComponent<Probe>();
    // Disabled before its first frame, so Start is still owed. It is paid in the first frame after
    // enabling, ahead of Update.
    probe->SetEnabled(false);
    runtime.Advance(0.01);
    EXPECT_THAT(g_calls, ElementsAre("p.Awake", "p.OnEnable", "p.OnDisable"));
    g_calls.clear();
    probe->SetEnabled(true);
    runtime.Advance(0.01);
    EXPECT_THAT(g_calls, ElementsAre("p.OnEnable", "p.Start", "p.Update", "p.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyCountsAsMissingAtOnceAndRunsHandlersAtTheEndOfTheFrame)
{
    SceneObject* object = SceneObject::Create("p");
    Ref<Probe> probe = object->AddComponent<Probe>();
    SceneObject::Create("child", object)->AddComponent<Probe>();
    g_calls.clear();

    // From here the object counts as gone: references read as empty and look-ups miss it, although
    // its handlers have not run yet.
    Object::Destroy(object);
    EXPECT_FALSE(probe);
    EXPECT_EQ(SceneObject::FindByName("p"), nullptr);
    EXPECT_TRUE(g_calls.empty());
    runtime.Advance(0.01);
    // The whole tree is disabled before any OnDestroy runs. Neither probe gets a Start or Update
    // in this frame, since both were already marked for destruction.
    EXPECT_THAT(g_calls, ElementsAre("p.OnDisable", "child.OnDisable", "p.OnDestroy", "child.OnDestroy"));
    EXPECT_EQ(SceneManager::ActiveScene()->RootCount(), 0);
}

TEST_F(LifecycleTest, NeverActivatedComponentsGetNoDestructionHandler)
{
    SceneObject* object = SceneObject::Create("p");
    // With no Awake there is nothing to undo, so the destruction below calls neither OnDisable nor
    // OnDestroy.
    object->SetActive(false);
    object->AddComponent<Probe>();
    Object::DestroyImmediate(object);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime)
{
    SceneObject* object = SceneObject::Create("p");
    Ref<SceneObject> handle = object;
    Object::Destroy(object, 0.5f);
    // After the first frame 0.25 of the 0.5 seconds have passed and the object lives; the second
    // frame reaches the limit exactly.
    runtime.AdvanceFrames(1, 0.25);
    EXPECT_TRUE(handle);
    runtime.AdvanceFrames(1, 0.25);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, DereferencingADeadRefThrows)
{
    Ref<SceneObject> handle = SceneObject::Create("p");
    Object::DestroyImmediate(handle.Get());
    // Access through a dead reference throws instead of touching the destroyed object; code that
    // may meet one should test the reference first.
    EXPECT_THROW(handle->Name(), MissingObjectError);
}

TEST_F(LifecycleTest, QuitReachesActiveBehavioursOnce)
{
    SceneObject::Create("p")->AddComponent<Probe>();
    g_calls.clear();
    runtime.NotifyQuit();
    // The second notice is ignored, so quit handlers need not guard against running twice.
    runtime.NotifyQuit();
    EXPECT_THAT(g_calls, ElementsAre("p.Quit"));
}

TEST_F(LifecycleTest, ShutdownEndsEverySceneOnceWithItsHandlersAndLeavesNothingToTheDestructor)
{
    Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->AddComponent<Probe>();
    // Kept objects survive scene loads but not a shutdown, which ends them after those of the
    // ordinary scene.
    SceneManager::KeepAlive(kept.Get());
    SceneObject::Create("p")->AddComponent<Probe>();
    g_calls.clear();
    runtime.Shutdown();
    EXPECT_THAT(g_calls, ElementsAre("p.OnDisable", "p.OnDestroy", "kept.OnDisable", "kept.OnDestroy"));
    EXPECT_FALSE(kept);
    // Nothing is left to end, so the list stays at its four entries.
    runtime.Shutdown();
    EXPECT_EQ(g_calls.size(), 4u);
}

// One row of the clock test: a number of frames of equal length in seconds, the time scale, and
// the physics steps that should result.
struct ClockCase
{
    double frame;
    int frames;
    float timeScale;
    int fixedSteps;
};

class Counter : public Behaviour
{
public:
    static void Describe(TypeBuilder<Counter>& type) { type.Base<Behaviour>(); }
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

class ClockTest : public ::testing::TestWithParam<ClockCase>
{
};

// Divided as float and widened afterwards, so it is the float value nearest 1/30, slightly above
// the double one.
constexpr double STEP = 1.0f / 30;

TEST_P(ClockTest, GameTimeAndPhysicsStepsFollowTheFrames)
{
    const ClockCase& param = GetParam();
    Runtime runtime;
    Time::SetTimeScale(param.timeScale);
    auto* counter = SceneObject::Create("c")->AddComponent<Counter>();
    runtime.Advance(0);
    runtime.AdvanceFrames(param.frames, param.frame);
    // Scaling touches game time only. For the row with 15 frames of two steps at scale 0.5, one
    // second passes unscaled but half a second of game time, which gives 15 physics steps.
    EXPECT_NEAR(Time::GameTime(), param.frame * param.frames * param.timeScale, 1e-9);
    EXPECT_NEAR(Time::UnscaledTime(), param.frame * param.frames, 1e-9);
    EXPECT_EQ(counter->fixedSteps, param.fixedSteps);
}

// The row with frames of three steps shows several steps in one frame, 10 times 3. The row with
// scale 0 shows that neither game time nor physics moves while unscaled time runs on for a second.
INSTANTIATE_TEST_SUITE_P(Frames, ClockTest,
                         ::testing::Values(ClockCase{STEP, 30, 1, 30}, ClockCase{STEP / 2, 30, 1, 15},
                                           ClockCase{STEP * 2, 15, 0.5f, 15}, ClockCase{STEP * 3, 10, 1, 30},
                                           ClockCase{0.25, 4, 0, 0}),
                         [](const auto& row) {
                             // GoogleTest needs unique names within a suite, so two rows must not
                             // agree in all three of these values.
                             return Support::CaseName(row.param.frame, row.param.frames, row.param.timeScale);
                         });

TEST(Time, ALongFrameIsCappedAtTheLongestFrameStep)
{
    Runtime runtime;
    runtime.Advance(0);
    // Game code sees a third of a second at most, which keeps one hitch from causing a huge step;
    // real time still counts all five seconds.
    runtime.Advance(5);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 1.0f / 3);
    EXPECT_DOUBLE_EQ(Time::RealtimeSinceStartup(), 5);
}

TEST(Time, TheSmoothedDeltaFollowsTheGameFrameTimeGradually)
{
    Runtime runtime;
    Time::SetTimeScale(0.5f);
    runtime.Advance(0.02);
    // The first frame sets the value outright: 0.02 at scale 0.5 gives 0.01.
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.01f);
    runtime.Advance(0.12);
    // A frame of 0.06 game seconds pulls the value a fifth of the way, from 0.01 to 0.02.
    EXPECT_FLOAT_EQ(Time::SmoothDeltaTime(), 0.01f + (0.06f - 0.01f) * 0.2f);
    // Each frame leaves four fifths of the gap, so after 60 of them next to nothing remains of the
    // 0.01 difference.
    runtime.AdvanceFrames(60, 0.02);
    EXPECT_NEAR(Time::SmoothDeltaTime(), 0.01f, 1e-5);
}

// No runtime is made here on purpose: reading the time gives zero where Runtime::Current would
// fail.
TEST(Time, ReadsZeroWithoutARuntime)
{
    EXPECT_EQ(Time::GameTime(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_EQ(Time::FrameCount(), 0);
}

} // namespace
