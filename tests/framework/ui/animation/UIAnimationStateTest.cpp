/*
 * Tests a state as a container of steps: the order in which it lists them, how it advances them
 * together, and when it counts as finished. Some tests run the state through a controller frame by
 * frame, while others call PrepareAnimation, Update and Finish on it directly. Preparing is what
 * turns a state from finished to running.
 */
#include "AnimationFixture.h"

#include "framework/ui/animation/UIAnimationState.h"

#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

using namespace Zemu::UI::Animation;
using testing::ElementsAre;
using testing::FloatNear;

namespace
{

class UIAnimationStateTest : public UiTests::AnimationFixture
{
protected:
    // Leaves type and targetValue at their defaults, which make this a step towards alpha 0.
    UIAnimation_CanvasGroup Alpha(Engine::CanvasGroup* group, float duration)
    {
        UIAnimation_CanvasGroup step;
        step.component = group;
        step.duration = duration;
        step.interpolation = Zemu::InterpolationType::Linear;
        return step;
    }
};

TEST_F(UIAnimationStateTest, IteratesItsStepsListByListInTheOrderOfTheSupportedComponents)
{
    UIAnimationState state;
    // The lists are filled in another order than the expected one, so the result cannot come from
    // the order of insertion.
    state.anims_RawImage.resize(1);
    state.anims_CanvasGroup.resize(2);
    state.anims_Transform.resize(1);
    state.anims_GradientEffect.resize(1);
    std::vector<std::type_index> kinds;
    // The steps are seen through their base class; typeid on the dereferenced pointer gives the
    // actual kind, and type_index makes it storable in a vector.
    for (UIAnimation_Base<>* step : state.IterateAnimations())
        kinds.emplace_back(typeid(*step));
    EXPECT_THAT(kinds, ElementsAre(std::type_index(typeid(UIAnimation_Transform)),
                                   std::type_index(typeid(UIAnimation_CanvasGroup)),
                                   std::type_index(typeid(UIAnimation_CanvasGroup)),
                                   std::type_index(typeid(UIAnimation_GradientEffect)),
                                   std::type_index(typeid(UIAnimation_RawImage))));
    // Index 0 is the transform step and 1 and 2 are the canvas group steps. The address shows that
    // the state hands out its own steps and not copies.
    EXPECT_EQ(state.IterateAnimations()[2], &state.anims_CanvasGroup[1]);
    EXPECT_EQ(state.ALL_ANIMATIONS()[4].size(), 2u);
    EXPECT_EQ(UIAnimationState::SUPPORTED_COMPONENTS[5], std::type_index(typeid(Zemu::UI::GradientEffect)));
}

TEST_F(UIAnimationStateTest, AdvancesEveryStepEachFrameUntilTheLastHasFinished)
{
    auto* first = UiObject("First")->AddComponent<Engine::CanvasGroup>();
    auto* second = UiObject("Second")->AddComponent<Engine::CanvasGroup>();
    UIAnimationState state("Run");
    // The shorter step is done after two frames, the longer after four, and only then may the
    // state finish.
    state.anims_CanvasGroup = {Alpha(first, 0.2f), Alpha(second, 0.4f)};
    UIAnimationController* controller = MakeController(state);
    Run(controller);
    std::vector<bool> finished;
    for (int i = 0; i < 4; ++i)
    {
        Step();
        finished.push_back(controller->CurrentState()->IsFinished());
    }
    EXPECT_THAT(finished, ElementsAre(false, false, false, true));
    EXPECT_EQ(first->Alpha(), 0);
    EXPECT_EQ(second->Alpha(), 0);
}

TEST_F(UIAnimationStateTest, ANewStateCountsAsFinishedAndOneWithoutStepsFinishesOnItsFirstUpdate)
{
    UIAnimationState state;
    // Nothing has been prepared, so there is nothing to wait for; PrepareAnimation below clears
    // this, and the next Update sets it again because no step is left to run.
    EXPECT_TRUE(state.IsFinished());
    EXPECT_TRUE(state.Update(false));
    state.PrepareAnimation();
    EXPECT_FALSE(state.IsFinished());
    EXPECT_TRUE(state.Update(false));
    EXPECT_EQ(state.TimeUntilCompletion(), 0);
}

TEST_F(UIAnimationStateTest, FinishJumpsEveryStepToItsTarget)
{
    auto* group = UiObject("Group")->AddComponent<Engine::CanvasGroup>();
    UIAnimationState state;
    // No frame passes in this test, so a duration of 5 s cannot run out and only Finish can bring
    // the alpha to 0.
    state.anims_CanvasGroup = {Alpha(group, 5)};
    state.PrepareAnimation();
    state.Finish();
    EXPECT_TRUE(state.IsFinished());
    EXPECT_EQ(group->Alpha(), 0);
}

} // namespace
