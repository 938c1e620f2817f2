/*
 * Tests how a controller chooses, switches and finishes its states. MakePanel builds a panel with
 * three alpha states and activates it last, which normally sets state 0 at once and raises the
 * finished event. Tests then switch by index, name or neighbour and advance frames of 0.1 s, so an
 * unskipped run of 0.2 s takes two. The alpha, the current index and the event count in finished
 * show the outcome.
 */
#include "AnimationFixture.h"

#include "framework/ui/animation/UIAnimationController.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

#include "support/StoredFields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zemu::UI::Animation;
using Engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A controller on "Panel" with the states "Closed", "Open" and "Wide", each of one linear alpha step of
/// 0.2 s (to 0, 1 and 0.5) on the panel's canvas group.
class UIAnimationControllerTest : public UiTests::AnimationFixture
{
protected:
    // The order matters: the group must exist before State copies its pointer into the steps, and
    // the flag, states and listener must be set before activation, which is when the controller
    // looks at them. With false the panel starts without a current state.
    UIAnimationController* MakePanel(bool setFirstStateOnCreate = true)
    {
        SceneObject* panel = UiObject("Panel");
        panel->SetActive(false);
        group = panel->AddComponent<Engine::CanvasGroup>();
        auto* controller = panel->AddComponent<UIAnimationController>();
        StoredFields::SetField(controller, "_setFirstStateOnCreate", setFirstStateOnCreate);
        controller->states = {State("Closed", 0), State("Open", 1), State("Wide", 0.5f)};
        controller->onAnimationFinished.AddListener([this] { ++finished; });
        panel->SetActive(true);
        return controller;
    }
    UIAnimationState State(const std::string& name, float alpha)
    {
        UIAnimationState state(name);
        UIAnimation_CanvasGroup step;
        step.component = group;
        // The step's type is left at its default, which drives the alpha.
        step.targetValue.f = alpha;
        step.duration = 0.2f;
        step.interpolation = Zemu::InterpolationType::Linear;
        state.anims_CanvasGroup.push_back(step);
        return state;
    }

    // Belongs to the panel built last; a second MakePanel call redirects it, while the steps of
    // the earlier panel keep their own group.
    Engine::CanvasGroup* group = nullptr;
    // Counts finished runs of every panel made in the test, including the one raised during
    // creation. Tests that look only at later runs reset it first.
    int finished = 0;
};

TEST_F(UIAnimationControllerTest, SetsItsFirstStateAtOnceAtCreation)
{
    UIAnimationController* controller = MakePanel();
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    EXPECT_TRUE(controller->CurrentState()->IsFinished());
    EXPECT_EQ(group->Alpha(), 0);
    // The listener was attached before activation, so the run that completes during creation is
    // counted as well.
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationControllerTest, RaisesAnimationFinishedInTheFrameOfTheLastStep)
{
    UIAnimationController* controller = MakePanel();
    finished = 0;
    EXPECT_TRUE(controller->SwitchState(1, false));
    Step();
    // From 0 to 1 in 0.2 s: half way after one frame, and no event yet.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(finished, 1);
    Step(3);
    // Further frames in a finished state must not raise the event again.
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationControllerTest, ASkippedSwitchShowsTheTargetsAndRaisesAnimationFinishedAtOnce)
{
    UIAnimationController* controller = MakePanel();
    finished = 0;
    EXPECT_TRUE(controller->SwitchState("Wide", true));
    // No Step() comes before this, so the target and the event both have to come from the switch
    // itself.
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(UIAnimationControllerTest, ASwitchDuringARunLeavesTheReplacedStateWhereItWas)
{
    UIAnimationController* controller = MakePanel();
    controller->SwitchState(1);
    Step();
    controller->SwitchState(2);
    Step(2);
    EXPECT_EQ(group->Alpha(), 0.5f);
    EXPECT_FALSE(controller->states[1].IsFinished());
    // One frame of 0.1 s out of 0.2 s gives 0.5. Two more frames under state 2 leave it there,
    // which shows that only the current state is advanced and that replacing a state does not
    // finish it.
    EXPECT_FLOAT_EQ(controller->states[1].anims_CanvasGroup[0].lerpT, 0.5f);
}

TEST_F(UIAnimationControllerTest, FindsStatesByNameIgnoringCaseTheFirstOfTwo)
{
    UIAnimationController* controller = MakePanel();
    // Added at index 3, with a name that differs from "Open" at index 1 only in case. The address
    // is compared after push_back because growing the vector may move the states.
    controller->states.push_back(State("open", 0.25f));
    EXPECT_EQ(controller->GetState("OPEN"), &controller->states[1]);
    controller->SwitchState("OPEN", true);
    EXPECT_EQ(controller->CurrentStateIndex(), 1);
    EXPECT_EQ(controller->GetState("Missing"), nullptr);
}

TEST_F(UIAnimationControllerTest, NextAndPreviousWrapRound)
{
    UIAnimationController* controller = MakePanel();
    // With three states, going back from 0 leads to 2, and going on from 2 leads to 0. The index
    // changes with the call, before any frame passes.
    controller->PreviousState();
    EXPECT_EQ(controller->CurrentStateIndex(), 2);
    controller->NextState(true);
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    controller->NextState();
    EXPECT_EQ(controller->CurrentStateIndex(), 1);
}

TEST_F(UIAnimationControllerTest, WithoutACurrentStateNextGoesToTheFirstAndPreviousToTheLast)
{
    UIAnimationController* controller = MakePanel(false);
    EXPECT_EQ(controller->CurrentState(), nullptr);
    EXPECT_EQ(controller->CurrentStateIndex(), -1);
    controller->NextState();
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    UIAnimationController* other = MakePanel(false);
    // Needs a case of its own: plain wrapping from -1 would give (-1 - 1 + 3) % 3 = 1 instead of
    // the last index, 2.
    other->PreviousState();
    EXPECT_EQ(other->CurrentStateIndex(), 2);
}

TEST_F(UIAnimationControllerTest, RefusesStatesItCannotFindWithAWarning)
{
    UIAnimationController* controller = MakePanel();
    // Never added to the panel, so switching to it by reference is refused like an unknown index
    // or name.
    UIAnimationState stranger("Stranger");
    Engine::LogCapture log;
    EXPECT_FALSE(controller->SwitchState(3, false));
    EXPECT_FALSE(controller->SwitchState(-1, true));
    EXPECT_FALSE(controller->SwitchState("Gone", false));
    EXPECT_FALSE(controller->SwitchState(stranger));
    EXPECT_EQ(controller->GetState(5), nullptr);
    EXPECT_THAT(log.Messages(Engine::LogLevel::Warning),
                ElementsAre("UIAnimationController [Panel]: : Can't set state, index '3' is out of bounds.",
                            "UIAnimationController [Panel]: : Can't set state, index '-1' is out of bounds.",
                            "UIAnimationController [Panel]: : Can't set state 'Gone', no such state.",
                            "UIAnimationController [Panel]: : Can't set state 'Stranger', not part of this "
                            "animation controller.",
                            "UIAnimationController [Panel]: : Can't get state, index '5' is out of bounds."));
    // A refused switch leaves the current state as it was.
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
}

TEST_F(UIAnimationControllerTest, WithoutStatesItWarnsAtCreation)
{
    SceneObject* object = UiObject("Empty");
    // Must be opened before the component is added: the object is active, so creation runs inside
    // AddComponent.
    Engine::LogCapture log;
    object->AddComponent<UIAnimationController>();
    EXPECT_THAT(log.Messages(),
                ElementsAre("UIAnimationController [Empty]: : Can't set state, index '0' is out of bounds."));
    // A frame must also pass when there is no current state to advance.
    Step();
}

TEST_F(UIAnimationControllerTest, RunsOnRealTimeWhenAskedTo)
{
    UIAnimationController* controller = MakePanel();
    StoredFields::SetField(controller, "_useUnscaledTime", true);
    // With a scale of 0 game time stands still, so the alpha can reach 1 in two frames only
    // through unscaled time.
    Engine::Time::SetTimeScale(0);
    controller->SwitchState(1);
    Step(2);
    // The scale is global to the engine; it is restored so that later tests do not run with
    // stopped time.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(group->Alpha(), 1);
}

} // namespace
