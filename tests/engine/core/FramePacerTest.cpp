/*
 * Measures how long a FramePacer holds back each frame, without really sleeping. The pacer reads a
 * fake clock and hands its waits to a callback, which records them and moves the same clock on, so
 * elapsed time can be computed exactly. The last test puts such a pacer into a Runtime to see that
 * whole frames obey it.
 */
#include "engine/core/FramePacer.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Engine;

namespace
{

/// A real clock that a test moves by hand; the pacer's waits move it by what they wait.
class FakeRealClock : public Clock
{
public:
    double Now() const override { return now; }
    double now = 0;
};

class FramePacerTest : public ::testing::Test
{
protected:
    // The callback uses clock and waits, which are constructed after pacer, so it must not be
    // called before the fixture is complete.
    FramePacer pacer{[this](double seconds)
                     {
                         waits.push_back(seconds);
                         clock.now += seconds;
                     }};
    FakeRealClock clock;
    std::vector<double> waits;
};

constexpr double FRAME = 1.0 / 60;

TEST_F(FramePacerTest, WithoutVerticalSyncAFrameWaitsUntilASixtiethHasPassed)
{
    // The first call only sets the starting point and waits for nothing.
    pacer.WaitForFrame(clock, 0);
    clock.now += 0.004;
    pacer.WaitForFrame(clock, 0);
    EXPECT_THAT(waits, ::testing::ElementsAre(::testing::DoubleNear(FRAME - 0.004, 1e-9)));
    EXPECT_THAT(clock.now, ::testing::DoubleNear(FRAME, 1e-9));

    // The clock now stands at about 0.0367, past the frame due at 0.0333, so no second wait is
    // added.
    clock.now += 0.02;
    pacer.WaitForFrame(clock, 0);
    EXPECT_EQ(waits.size(), 1u);
}

TEST_F(FramePacerTest, KeepsItsCadenceAndStartsAgainAfterFallingBehind)
{
    pacer.WaitForFrame(clock, 0);
    clock.now += 0.02;
    // This frame was due at 0.0167 and comes at 0.02. The next stays due at 0.0333, so it waits
    // 0.0133 instead of a full frame.
    pacer.WaitForFrame(clock, 0);
    pacer.WaitForFrame(clock, 0);
    EXPECT_THAT(waits, ::testing::ElementsAre(::testing::DoubleNear(2 * FRAME - 0.02, 1e-9)));

    // After a whole second the old cadence is dropped, so the next frame waits one full frame from
    // here instead of rushing to catch up.
    clock.now += 1.0;
    pacer.WaitForFrame(clock, 0);
    double behind = clock.now;
    pacer.WaitForFrame(clock, 0);
    EXPECT_THAT(clock.now, ::testing::DoubleNear(behind + FRAME, 1e-9));
}

TEST_F(FramePacerTest, WithVerticalSyncTheDisplayPacesAndNothingWaits)
{
    for (int frame = 0; frame < 3; ++frame)
        pacer.WaitForFrame(clock, 1);
    EXPECT_TRUE(waits.empty());
}

TEST(RuntimePacing, ARealTimeLoopIsCappedWhileAVirtualClockNeverWaits)
{
    auto owned = std::make_unique<FakeRealClock>();
    // The runtime takes ownership of the clock, so this pointer is good only while the runtime
    // lives.
    FakeRealClock* clock = owned.get();
    std::vector<double> waits;
    Runtime runtime(std::move(owned));
    runtime.Pacer() = FramePacer(
        [&](double seconds)
        {
            waits.push_back(seconds);
            clock->now += seconds;
        });
    Time::SetVSyncCount(0);
    runtime.RunFrame();
    runtime.RunFrame();
    EXPECT_THAT(waits, ::testing::ElementsAre(::testing::DoubleNear(FRAME, 1e-9)));
    EXPECT_EQ(runtime.FrameCount(), 2);

    Runtime tested;
    Time::SetVSyncCount(0);
    // Two capped frames would take at least one sixtieth of a second; here only the 0.002 asked
    // for passes.
    tested.Advance(0.001);
    tested.Advance(0.001);
    EXPECT_THAT(tested.RealtimeSinceStartup(), ::testing::DoubleNear(0.002, 1e-9));
}

} // namespace
