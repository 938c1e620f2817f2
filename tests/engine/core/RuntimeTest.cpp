#include "engine/core/Runtime.h"

#include "engine/core/EngineSystem.h"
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
    RecordedAsserts() : m_previous(SetAssertHandler(&Record)) { g_failedAssertions.clear(); }
    ~RecordedAsserts() { SetAssertHandler(m_previous); }
    RecordedAsserts(const RecordedAsserts&) = delete;
    RecordedAsserts& operator=(const RecordedAsserts&) = delete;

private:
    static void Record(const char*, const char* message, const char*, int)
    {
        g_failedAssertions.push_back(message);
    }

    AssertHandler m_previous;
};

TEST(Runtime, CurrentWithoutARuntimeFailsItsAssertionInsteadOfGivingNull)
{
    RecordedAsserts asserts;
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
    runtime.AdvanceFrames(2, 0.1);
    EXPECT_EQ(counting.renders, 2);
    EXPECT_THAT(capture.Messages(LogLevel::Error),
                ElementsAre("ExplodingSystem: Render stopped with an error: no picture",
                            "ExplodingSystem: Render stopped with an error: no picture"));
}

} // namespace
