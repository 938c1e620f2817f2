/*
 * Checks when XButtonHold raises onHold while a button is kept down: at the press, after a longer
 * initial delay, then at a shorter interval, until the pointer leaves.
 */
#include "ButtonFixture.h"

#include "framework/ui/controls/XButtonHold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using testing::ElementsAre;
using Zemu::UI::XButtonHold;

namespace
{

class XButtonHoldTest : public UiTests::ButtonFixture
{
};

TEST_F(XButtonHoldTest, RepeatsAtTheFirstFrameAfterTheInitialDelayAndThenEveryRepeatDelay)
{
    auto* hold = MakeButton("B")->GetSceneObject()->AddComponent<XButtonHold>();
    EXPECT_EQ(hold->Button(), hold->GetComponent<Zemu::UI::XButton>());
    std::vector<int> holds;
    int frame = 0;
    hold->onHold.AddListener([&] { holds.push_back(frame); });
    Script().Click(CENTRE, 0, Engine::ScriptedInput::NextFrame(), 26);
    // At 0.05 s a frame, the first repeat comes after 20 frames (1 s) and the next ones 2 frames
    // (0.1 s) apart. The release after 26 frames ends the series.
    for (frame = 0; frame < 40; ++frame)
        Frames(1, 0.05);
    EXPECT_THAT(holds, ElementsAre(0, 20, 22, 24));
}

TEST_F(XButtonHoldTest, EndsWhenThePointerLeavesTheButton)
{
    auto* hold = MakeButton("B")->GetSceneObject()->AddComponent<XButtonHold>();
    int holds = 0;
    hold->onHold.AddListener([&] { ++holds; });
    Script().Click(CENTRE, 0, Engine::ScriptedInput::NextFrame(), 40);
    // The pointer leaves after 10 frames (0.5 s), before the first repeat is due, so just the hold
    // at the press counts although the mouse button stays down.
    Script().MoveMouse(OUTSIDE, Engine::ScriptedInput::NextFrame() + 10);
    Frames(40, 0.05);
    EXPECT_EQ(holds, 1);
}

} // namespace
