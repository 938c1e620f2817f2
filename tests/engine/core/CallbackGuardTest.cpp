/*
 * Checks that an exception leaving a behaviour's callback is caught, logged with the component,
 * object and callback names, and kept from disturbing other behaviours. Small behaviours throw,
 * count or change the scene while a Runtime drives them, and a LogCapture collects the messages.
 * The last test covers the update pass itself, when behaviours are destroyed or added in the
 * middle of it.
 */
#include "engine/core/CallbackGuard.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/diagnostics/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

// The text logged when an empty Ref is used; it appears by itself and again inside the guard's
// message.
const std::string DEAD_REF =
    "Ref<Transform>: the object has been destroyed or was never set; test the Ref before "
    "using it.";

/// Reads a transform that is gone in every Update.
class DeadRefReader : public Behaviour
{
public:
    static void Describe(TypeBuilder<DeadRefReader>& type) { type.Base<Behaviour>(); }
    Ref<Transform> target;

protected:
    // Using the dead Ref throws before SetPosition is reached.
    void Update() override { target->SetPosition({1, 2, 3}); }
};

class UpdateCounter : public Behaviour
{
public:
    static void Describe(TypeBuilder<UpdateCounter>& type) { type.Base<Behaviour>(); }
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

// Each frame logs a pair, the Ref's own error and then the guard's line, so three frames give six
// messages. The reader is not switched off after its first failure.
TEST(CallbackGuard, AThrowInUpdateEveryFrameIsLoggedOnceAndTheOthersKeepUpdating)
{
    Runtime runtime;
    LogCapture capture;
    SceneObject* gone = SceneObject::Create("Gone");
    auto* reader = SceneObject::Create("Player")->AddComponent<DeadRefReader>();
    reader->target = gone->GetTransform();
    Object::DestroyImmediate(gone);
    // Created after the reader, so its update comes later in the pass and would be missed if the
    // exception escaped.
    auto* counter = SceneObject::Create("Counter")->AddComponent<UpdateCounter>();

    runtime.AdvanceFrames(3, 0.1);

    EXPECT_EQ(counter->updates, 3);
    std::string guarded = "DeadRefReader [Player]: Update stopped with an error: " + DEAD_REF;
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre(DEAD_REF, guarded, DEAD_REF, guarded, DEAD_REF, guarded));
    // Entry 1 is the guard's line of the first frame, which must carry the failing component as
    // its context.
    EXPECT_EQ(capture.Entries()[1].context, reader);
}

// Shared by all Thrower objects and surviving from one parameter to the next, so the test resets
// both before creating anything.
std::vector<std::string> g_calls;
std::string g_throwIn;

/// Records each callback as "name.Callback"; the object named "a" then throws in the callback g_throwIn.
class Thrower : public Behaviour
{
public:
    static void Describe(TypeBuilder<Thrower>& type) { type.Base<Behaviour>(); }

protected:
    void Awake() override { Call("Awake"); }
    void OnEnable() override { Call("OnEnable"); }
    void Start() override { Call("Start"); }
    void FixedUpdate() override { Call("FixedUpdate"); }
    void Update() override { Call("Update"); }
    void LateUpdate() override { Call("LateUpdate"); }
    void OnApplicationPause(bool) override { Call("OnApplicationPause"); }
    void OnApplicationQuit() override { Call("OnApplicationQuit"); }
    void OnDisable() override { Call("OnDisable"); }
    void OnDestroy() override { Call("OnDestroy"); }

private:
    // Records first and throws afterwards, so the failing callback appears in the list too and the
    // expected order is the same for every parameter.
    void Call(const std::string& callback)
    {
        g_calls.push_back(Name() + "." + callback);
        if (Name() == "a" && callback == g_throwIn)
            throw std::runtime_error("boom");
    }
};

class ThrowingCallbacks : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ThrowingCallbacks, AreLoggedWithThePrefixAndEveryOtherCallbackStillRuns)
{
    g_calls.clear();
    g_throwIn = GetParam();
    Runtime runtime;
    LogCapture capture;
    SceneObject* a = SceneObject::Create("a");
    a->AddComponent<Thrower>();
    SceneObject* b = SceneObject::Create("b");
    b->AddComponent<Thrower>();

    // One physics step brings FixedUpdate and also the Update and LateUpdate of its frame, with
    // Start before them.
    runtime.AdvancePhysicsSteps(1);
    runtime.NotifyPause(true);
    runtime.NotifyQuit();
    Object::Destroy(a);
    Object::Destroy(b);
    // Carries out the two pending destructions; the short frame adds no further Update for either
    // object.
    runtime.AdvanceFrames(1, 0.01);

    // Awake and OnEnable run as each component is added, so a finishes both before b begins. The
    // later callbacks go to a and then b, one kind at a time, until destruction pairs OnDisable
    // with OnDestroy per object.
    EXPECT_THAT(g_calls, ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                                     "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                     "b.LateUpdate", "a.OnApplicationPause", "b.OnApplicationPause",
                                     "a.OnApplicationQuit", "b.OnApplicationQuit", "a.OnDisable",
                                     "a.OnDestroy", "b.OnDisable", "b.OnDestroy"));
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("Thrower [a]: " + GetParam() + " stopped with an error: boom"));
}

INSTANTIATE_TEST_SUITE_P(EveryBehaviourCallback, ThrowingCallbacks,
                         ::testing::Values("Awake", "OnEnable", "Start", "FixedUpdate", "Update",
                                           "LateUpdate", "OnApplicationPause", "OnApplicationQuit",
                                           "OnDisable", "OnDestroy"),
                         [](const ::testing::TestParamInfo<std::string>& row) { return row.param; });

TEST(CallbackGuard, NamesWhatIsNoStandardExceptionAnUnknownError)
{
    Runtime runtime;
    LogCapture capture;
    SceneObject* object = SceneObject::Create("Panel");

    // Throws an int, which has no what() to quote, and calls the guard directly to see it return
    // false.
    bool returned = CallbackGuard::Run(*object->GetTransform(), "Update", [] { throw 42; });

    EXPECT_FALSE(returned);
    EXPECT_THAT(capture.Messages(),
                ElementsAre("Transform [Panel]: Update stopped with an error: unknown error"));
}

} // namespace

namespace
{

/// In its first Update, destroys one behaviour at once and adds another.
class Reshuffler : public Behaviour
{
public:
    static void Describe(TypeBuilder<Reshuffler>& type) { type.Base<Behaviour>(); }
    Ref<UpdateCounter> victim;
    UpdateCounter* added = nullptr;

protected:
    void Update() override
    {
        // The added counter doubles as the marker that the change was made, so later frames do
        // nothing.
        if (added)
            return;
        Object::DestroyImmediate(victim.Get());
        added = GetSceneObject()->AddComponent<UpdateCounter>();
    }
};

// In the first frame the victim is destroyed before its turn and must be skipped without upsetting
// the counter after it, which still gets all three updates. The counter added in that frame waits
// for the next pass and so reaches two.
TEST(CallbackGuard, BehavioursLeavingOrJoiningDuringAPassAreSkippedOrWaitForTheNext)
{
    Runtime runtime;
    auto* shuffler = SceneObject::Create("Shuffler")->AddComponent<Reshuffler>();
    auto* victim = SceneObject::Create("Victim")->AddComponent<UpdateCounter>();
    auto* after = SceneObject::Create("After")->AddComponent<UpdateCounter>();
    shuffler->victim = victim;
    // A Ref can be tested after the destruction, whereas the raw victim pointer would dangle.
    Ref<UpdateCounter> gone = victim;

    runtime.AdvanceFrames(3, 0.1);

    EXPECT_FALSE(gone);
    EXPECT_EQ(after->updates, 3);
    ASSERT_NE(shuffler->added, nullptr);
    EXPECT_EQ(shuffler->added->updates, 2);
}

} // namespace
