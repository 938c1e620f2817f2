/*
 * Checks a panel that slides between a hidden and a shown place. MakePanel builds it with chosen
 * state values and start state, and the tests then run frames and read its rect, its state and its
 * transition flag. The cases cover the start placement, a slide started by the S key, and states
 * whose values are partly or wholly left out.
 */
#include "game/menus/HideablePanel.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/ui/RectTransform.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using States = HideablePanel::States;

/// A panel of 200 x 100 with its pivot in the middle, hidden at y -300 and shown at y 50, moving 600 units
/// a second.
class HideablePanelTest : public Support::GameFixture
{
protected:
    HideablePanel* MakePanel(std::vector<HideablePanel::StateValues> values, States start = States::Hidden)
    {
        SceneObject* object = SceneObject::Create("Drawer");
        // The panel's fields are written before it is activated, so it starts with the chosen
        // state and values.
        object->SetActive(false);
        rect = object->ReplaceTransform<RectTransform>();
        rect->SetSizeDelta({200, 100});
        rect->SetAnchoredPosition({0, 0});
        auto* panel = object->AddComponent<HideablePanel>();
        StoredFields::SetField(panel, "_startState", start);
        StoredFields::SetField(panel, "_stateValues", values);
        StoredFields::SetField(panel, "_movementSpeed", 600u);
        object->SetActive(true);
        return panel;
    }
    static std::vector<HideablePanel::StateValues> BothStates()
    {
        return {{States::Hidden, 0, -300}, {States::Shown, 0, 50}};
    }
    void PressS()
    {
        // The key goes down in the next frame and up in the one after, so this must be called
        // before the frame that should see the press.
        Script().PressKey(KeyCode::S, ScriptedInput::NextFrame());
        Script().ReleaseKey(KeyCode::S, ScriptedInput::NextFrame() + 1);
    }

    RectTransform* rect = nullptr;
};

TEST_F(HideablePanelTest, StartsAtItsStartStatesPlaceKeepingItsSize)
{
    MakePanel(BothStates(), States::Shown);
    Frames(1);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 50));
    EXPECT_EQ(rect->SizeDelta(), Vector2(200, 100));
}

TEST_F(HideablePanelTest, TheSKeySlidesItAtItsSpeedAndTellsWhenItArrives)
{
    HideablePanel* panel = MakePanel(BothStates());
    int finished = 0;
    // Counts only calls that pass this very panel, so one arrival must give exactly 1.
    panel->OnTransitionFinish.Add([&](HideablePanel* arrived) { finished += arrived == panel ? 1 : 0; });
    Frames(1);
    PressS();
    Frames(1);
    EXPECT_EQ(panel->State(), States::Shown);
    EXPECT_TRUE(panel->InTransition());
    // 600 units a second over a frame of 1/60 s makes 10 units, so the slide begins in the same
    // frame as the key press.
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, -300 + 10);
    // The whole way is 350 units, or 35 frames; 40 leave some room and would also show a panel
    // that runs past its goal.
    Frames(40);
    EXPECT_FALSE(panel->InTransition());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 50));
    EXPECT_EQ(rect->SizeDelta(), Vector2(200, 100));
}

TEST_F(HideablePanelTest, AStateWithoutValuesKeepsThePreviousOnes)
{
    HideablePanel* panel = MakePanel({{States::Hidden, 0, -300}});
    Frames(1);
    // Shown has no entry, so the Hidden values stay in use. The state can change, but the goal is
    // where the panel already is, and the transition ends without moving it.
    panel->SetState(States::Shown);
    Frames(2);
    EXPECT_FALSE(panel->InTransition());
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, -300));
}

TEST_F(HideablePanelTest, NoValuesAtAllLogTheErrorAndLeaveItInPlace)
{
    LogCapture log;
    // Here there are no earlier values to fall back on. The panel reports the state it looked for
    // and stays at the (0, 0) set by MakePanel.
    MakePanel({});
    Frames(1);
    EXPECT_THAT(log.Messages(LogLevel::Error),
                ::testing::ElementsAre("Drawer + No state values defined for state: Hidden"));
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, 0));
}

} // namespace
