/*
 * Examines how the Runtime reports misuse, survives failing subsystems and saves needless calls.
 * Misuse goes through the assertion handler, which a test replaces by one that records the message
 * and returns. Exceptions from subsystems end up in the log instead and do not stop the frame. The
 * last part covers the bit mask that tells for each behaviour class which per-frame callbacks it
 * left empty, and that skipping by it loses no real override.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/diagnostics/Assert.h"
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

std::vector<std::string> g_failedAssertions;

/// Records failed assertions and returns, as a release build's replaced handler may.
class RecordedAsserts
{
public:
    // Swaps the handler for the lifetime of this object and keeps the old one for the destructor.
    // Copying is disabled because each copy would restore the handler once more.
    RecordedAsserts() : m_previous(SetAssertHandler(&Record)) { g_failedAssertions.clear(); }
    ~RecordedAsserts() { SetAssertHandler(m_previous); }
    RecordedAsserts(const RecordedAsserts&) = delete;
    RecordedAsserts& operator=(const RecordedAsserts&) = delete;

private:
    // Static because the handler is a plain function pointer without an object, which is also why
    // the messages go to a global list. It returns normally, so the code behind a failed assertion
    // carries on.
    static void Record(const char*, const char* message, const char*, int)
    {
        g_failedAssertions.push_back(message);
    }

    AssertHandler m_previous;
};

TEST(Runtime, CurrentWithoutARuntimeFailsItsAssertionInsteadOfGivingNull)
{
    RecordedAsserts asserts;
    // The recording handler lets execution continue past the assertion, so the exception is what
    // keeps a caller from going on with no runtime.
    EXPECT_THROW(Runtime::Current(), std::logic_error);
    EXPECT_THAT(g_failedAssertions,
                ElementsAre("no Engine::Runtime is running; make one before using the engine"));
}

TEST(Runtime, AdvancingARealClockByHandFailsItsAssertionAndMovesNothing)
{
    RecordedAsserts asserts;
    Runtime runtime(std::make_unique<RealClock>());
    runtime.AdvanceRealTime(100);
    EXPECT_THAT(g_failedAssertions, ElementsAre("only a virtual clock can be advanced by hand"));
    // The refused advance would have added 100 seconds; only the real time since the start has
    // passed.
    EXPECT_LT(runtime.RealtimeSinceStartup(), 100);
}

class ExplodingSystem : public EngineSystem
{
public:
    void Render() override { throw std::runtime_error("no picture"); }
};

class CountingSystem : public EngineSystem
{
public:
    int renders = 0;
    void Render() override { ++renders; }
};

TEST(Runtime, ASubsystemThatThrowsIsLoggedAndTheOthersAndLaterFramesGoOn)
{
    Runtime runtime;
    LogCapture capture;
    runtime.System<ExplodingSystem>();
    auto& counting = runtime.System<CountingSystem>();
    // Both frames render the counting system and both log the error, so a system that throws is
    // tried again in the next frame and not removed.
    runtime.AdvanceFrames(2, 0.1);
    EXPECT_EQ(counting.renders, 2);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("ExplodingSystem: Render stopped with an error: no picture",
                            "ExplodingSystem: Render stopped with an error: no picture"));
}

} // namespace

// ---- skipping empty per-frame callbacks ----

namespace
{

class QuietBehaviour : public Behaviour
{
public:
    static void Describe(TypeBuilder<QuietBehaviour>& type) { type.Base<Behaviour>(); }
};

class StepCounter : public Behaviour
{
public:
    static void Describe(TypeBuilder<StepCounter>& type) { type.Base<Behaviour>(); }
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

// Declares no callback of its own but inherits a real FixedUpdate, which must not be mistaken for
// the empty one of Behaviour.
class InheritedStepCounter : public StepCounter
{
public:
    static void Describe(TypeBuilder<InheritedStepCounter>& type) { type.Base<StepCounter>(); }
};

class PrivateFrameCounter : public Behaviour
{
public:
    static void Describe(TypeBuilder<PrivateFrameCounter>& type) { type.Base<Behaviour>(); }

private:
    // The body is empty, yet the class still counts as having its own Update: the declaration
    // matters, not what it does.
    void Update() override {}
};

// Overrides nothing, like QuietBehaviour, but being final it reports no empty callbacks and is
// called each time.
class SealedBehaviour final : public Behaviour
{
public:
    static void Describe(TypeBuilder<SealedBehaviour>& type) { type.Base<Behaviour>(); }
};

} // namespace

TEST(Runtime, ClassesThatKeepTheEmptyPerFrameCallbacksAreSkippedAndInheritedOnesStillRun)
{
    constexpr unsigned all =
        Behaviour::EmptyFixedUpdate | Behaviour::EmptyUpdate | Behaviour::EmptyLateUpdate;
    // A set bit means that the callback is still the empty one of Behaviour and can be left out.
    // These checks work on the type alone and need no runtime.
    EXPECT_EQ(TypeInfo::Of<QuietBehaviour>().EmptyCallbacks(), all);
    EXPECT_EQ(TypeInfo::Of<StepCounter>().EmptyCallbacks(),
              Behaviour::EmptyUpdate | Behaviour::EmptyLateUpdate);
    EXPECT_EQ(TypeInfo::Of<InheritedStepCounter>().EmptyCallbacks(),
              Behaviour::EmptyUpdate | Behaviour::EmptyLateUpdate);
    EXPECT_EQ(TypeInfo::Of<PrivateFrameCounter>().EmptyCallbacks(),
              Behaviour::EmptyFixedUpdate | Behaviour::EmptyLateUpdate)
        << "a private override counts as the class's own";
    EXPECT_EQ(TypeInfo::Of<SealedBehaviour>().EmptyCallbacks(), 0u) << "a final class is always called";

    Runtime runtime;
    SceneObject* object = SceneObject::Create("Counters");
    auto* counter = object->AddComponent<StepCounter>();
    auto* inherited = object->AddComponent<InheritedStepCounter>();
    object->AddComponent<QuietBehaviour>();
    // Both counters must reach 3, which shows that the mask of the derived class does not cut off
    // the FixedUpdate it inherited.
    runtime.AdvancePhysicsSteps(3);

    EXPECT_EQ(counter->steps, 3);
    EXPECT_EQ(inherited->steps, 3);
}
