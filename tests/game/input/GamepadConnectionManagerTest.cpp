/*
 * Checks that the static connection event announces each plug and unplug once, and from physics
 * steps, not frames alone. The fixture records the announced values in order, so comparing the
 * whole list also catches repeats.
 */
#include "game/input/GamepadConnectionManager.h"

#include "game/input/GamepadFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using Brindlet::Input::GamepadConnectionManager;
using testing::ElementsAre;

class GamepadConnectionManagerTest : public Support::GamepadFixture
{
protected:
    GamepadConnectionManagerTest()
    {
        listener = GamepadConnectionManager::GamepadConnectionChanged.Add([this](bool connected)
                                                                          { changes.push_back(connected); });
    }
    ~GamepadConnectionManagerTest() override
    {
        // The event is static and outlives this object, so the listener, which captures `this`,
        // has to go with it.
        GamepadConnectionManager::GamepadConnectionChanged.Remove(listener);
    }

    Engine::ListenerId listener;
    std::vector<bool> changes;
};

TEST_F(GamepadConnectionManagerTest, AnnouncesEachChangeOnceOnThePhysicsStep)
{
    PhysicsSteps(3);
    EXPECT_TRUE(changes.empty());

    pad.emplace();
    // This frame is too short to reach a physics step, so the pad is attached while the list stays
    // empty.
    Frames(1, 0.001);
    EXPECT_TRUE(changes.empty()) << "a frame without a physics step";
    PhysicsSteps(5);
    EXPECT_THAT(changes, ElementsAre(true));

    Unplug();
    PhysicsSteps(5);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

} // namespace
