/*
 * Tests rules that move a controller on to another state once a run has finished. A rule lists the
 * state it applies to, the state to go to, an extra delay in seconds and whether to skip the
 * animation. Activating the object sets state 0 at once, which already triggers the first matching
 * rule, so states, rules and listeners have to be in place before that.
 */
#include "AnimationFixture.h"

#include "framework/ui/animation/UIAnimationControllerAutomation.h"

#include "engine/diagnostics/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Zemu::UI::Animation;
using Automation = UIAnimationControllerAutomation::Automation;
using Engine::SceneObject;
using testing::ElementsAre;

namespace
{

/// An automation, and the controller it adds, on "Chain": three states without steps, so that every run
/// finishes in its first frame.
class UIAnimationControllerAutomationTest : public UiTests::AnimationFixture
{
protected:
    UIAnimationControllerAutomation* MakeChain(std::vector<Automation> rules)
    {
        SceneObject* object = UiObject("Chain");
        // While the object is inactive the controller does not set its first state; on an active
        // object it would do so before the states below exist.
        object->SetActive(false);
        automation = object->AddComponent<UIAnimationControllerAutomation>();
        // The automation brings its controller along, so it is fetched here instead of being added
        // a second time.
        controller = object->GetComponent<UIAnimationController>();
        controller->states = {UIAnimationState("A"), UIAnimationState("B"), UIAnimationState("C")};
        automation->Automations() = std::move(rules);
        object->SetActive(true);
        return automation;
    }

    UIAnimationControllerAutomation* automation = nullptr;
    UIAnimationController* controller = nullptr;
};

TEST_F(UIAnimationControllerAutomationTest, SwitchesAfterTheExtraDelayWhenStillInTheRulesState)
{
    MakeChain({{0, 1, 0.5f, false}});
    EXPECT_EQ(automation->Controller(), controller);
    // The wait of 0.5 s started on activation: 0.45 s is still short of it, and the next 0.1 s
    // passes it.
    GameSeconds(0.45);
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    GameSeconds(0.1);
    EXPECT_EQ(controller->CurrentStateIndex(), 1);
}

TEST_F(UIAnimationControllerAutomationTest, DoesNotSwitchWhenTheControllerLeftTheStateMeanwhile)
{
    MakeChain({{0, 1, 0.5f, false}});
    GameSeconds(0.2);
    // Leaves state 0 while its rule is waiting. At 0.7 s the wait is over, but the rule no longer
    // applies, and state 2 has no rule of its own.
    controller->SwitchState(2, true);
    GameSeconds(0.5);
    EXPECT_EQ(controller->CurrentStateIndex(), 2);
}

TEST_F(UIAnimationControllerAutomationTest, ChainsAtOnceThroughSkippedStatesAndAfterEachRunOtherwise)
{
    std::vector<int> finishedIn;
    // Repeats the steps of MakeChain because the listener must be attached before activation;
    // otherwise the runs finished during SetActive would go unrecorded.
    SceneObject* object = UiObject("Chain");
    object->SetActive(false);
    automation = object->AddComponent<UIAnimationControllerAutomation>();
    controller = object->GetComponent<UIAnimationController>();
    controller->states = {UIAnimationState("A"), UIAnimationState("B"), UIAnimationState("C")};
    controller->onAnimationFinished.AddListener([&]
                                                { finishedIn.push_back(controller->CurrentStateIndex()); });
    automation->Automations() = {{0, 1, 0, true}, {1, 2, 0, false}, {2, 0, 0.2f, false}};
    object->SetActive(true);
    // State 0 finishes on activation and the skipped switch finishes state 1 in the same call. The
    // switch to state 2 is not skipped, so that run needs a frame.
    EXPECT_THAT(finishedIn, ElementsAre(0, 1));
    Step();
    EXPECT_THAT(finishedIn, ElementsAre(0, 1, 2));
    GameSeconds(0.15);
    EXPECT_THAT(finishedIn, ElementsAre(0, 1, 2));
    GameSeconds(0.1);
    // 0.25 s in total exceeds the rule's 0.2 s, and the whole round through 0, 1 and 2 follows
    // again.
    EXPECT_THAT(finishedIn, ElementsAre(0, 1, 2, 0, 1, 2));
}

TEST_F(UIAnimationControllerAutomationTest, ALoopOfSkippedSwitchesWithoutDelayStopsWithAWarning)
{
    Engine::LogCapture log;
    // Both switches complete immediately, so 0 to 1 to 0 would go round forever inside one call.
    // The chain ends on reaching state 0 again, which is therefore the current state.
    MakeChain({{0, 1, 0, true}, {1, 0, 0, true}});
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    EXPECT_THAT(log.Messages(), ElementsAre("UIAnimationControllerAutomation [Chain]: : Automation stopped: "
                                            "state '0' was reached again without a delay."));
}

TEST_F(UIAnimationControllerAutomationTest, DoesNothingWhileDisabled)
{
    MakeChain({{0, 1, 0.2f, false}});
    // The rule is already waiting when the automation is disabled, so this covers a pending
    // switch; the direct call further down covers a new check.
    automation->SetEnabled(false);
    GameSeconds(0.3);
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    automation->CheckForAutomation();
    GameSeconds(0.3);
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
}

} // namespace
