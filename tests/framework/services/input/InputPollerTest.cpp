/*
 * Feeds held values to the poller one simulated frame at a time and compares the frame numbers in
 * which it gives back something non-neutral. Passes advances the clock before each update, so
 * delays become frame counts. One poller keeps its timing between calls to Passes.
 */
#include "framework/services/input/InputPoller.h"

#include "engine/math/Vector2.h"

#include "support/ServicesFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using testing::ElementsAre;
using Zemu::InputManagement::InputPoller;

/// Frames of 0.05 s of game time.
class InputPollerTest : public Support::ServicesFixture
{
protected:
    static constexpr double STEP = 0.05;

    /// The frames (counted from 0) in which the gate lets a value held for count frames through.
    template <class T>
    std::vector<int> Passes(InputPoller<T>& poller, T value, int count)
    {
        std::vector<int> passed;
        for (int frame = 0; frame < count; ++frame)
        {
            Frames(1, STEP);
            if (!(poller.Update(value) == T{}))
                passed.push_back(frame);
        }
        return passed;
    }
};

TEST_F(InputPollerTest, AHeldValuePassesAtOnceAfterTheInitialDelayAndThenPerRepeatDelay)
{
    InputPoller<bool> poller(0.3f, 0.1f);
    // At 0.05 s a frame, the 0.3 s delay is 6 frames and the 0.1 s repeat is 2, hence 0, 6, 8, 10.
    EXPECT_THAT(Passes(poller, true, 11), ElementsAre(0, 6, 8, 10));
    Frames(1, STEP);
    // One neutral update resets the gate, so the next hold passes at once and waits the full delay
    // again.
    EXPECT_FALSE(poller.Update());
    EXPECT_THAT(Passes(poller, true, 7), ElementsAre(0, 6));
}

TEST_F(InputPollerTest, AChangeBetweenNonNeutralValuesDoesNotRestartTheGate)
{
    InputPoller<Engine::Vector2> poller(0.2f);
    EXPECT_THAT(Passes(poller, Engine::Vector2(1, 0), 1), ElementsAre(0));
    // Frame 3 here is the fourth frame after the first pass, 4 * 0.05 = 0.2 s, so the delay ran on
    // across the change of direction.
    EXPECT_THAT(Passes(poller, Engine::Vector2(0, -1), 5), ElementsAre(3));
    InputPoller<float> negativeDelays(-1.0f, -1.0f);
    EXPECT_THAT(Passes(negativeDelays, 2.0f, 3), ElementsAre(0, 1, 2));
}

} // namespace
