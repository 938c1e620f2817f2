/*
 * Tests how a single animation step runs: its easing, its delay, the time it has left, an early
 * finish, and what it logs when its type or value kind does not fit. Apart from the check of
 * interpolation support, a test puts a step into a state, gets a controller for it from
 * MakeController and starts it with Run. Step() then advances by frames of 0.1 s, and the driven
 * component or the log is read afterwards. Log captures are opened after the setup, so they hold
 * only what the run itself reports.
 */
#include "AnimationFixture.h"

#include "framework/ui/animation/UIAnimationState.h"

#include "engine/diagnostics/LogCapture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Zemu::UI::Animation;
using Engine::LogLevel;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

namespace
{

/// A canvas group "Element" and a state "Run" of one alpha step from 1 to 0.
class UIAnimationBaseTest : public UiTests::AnimationFixture
{
protected:
    UIAnimationBaseTest() { group = UiObject("Element")->AddComponent<Engine::CanvasGroup>(); }

    // The target goes into the wrapper's float member because Alpha is a float property; a step of
    // another kind has to fill the member that matches its own type.
    UIAnimation_CanvasGroup AlphaStep(float duration, float delay = 0,
                                      Zemu::InterpolationType easing = Zemu::InterpolationType::Linear)
    {
        UIAnimation_CanvasGroup step;
        step.component = group;
        step.type = CanvasGroupPropertyTypes::Alpha;
        step.targetValue.f = 0;
        step.duration = duration;
        step.delay = delay;
        step.interpolation = easing;
        return step;
    }
    UIAnimationController* Animate(const UIAnimation_CanvasGroup& step)
    {
        UIAnimationState state("Run");
        state.anims_CanvasGroup.push_back(step);
        return MakeController(state);
    }
    /// The alpha after each of count frames.
    std::vector<float> Alphas(int count)
    {
        // Each entry is read after its frame has passed, so the first one is the alpha after 0.1 s
        // and not the start value.
        std::vector<float> alphas;
        for (int i = 0; i < count; ++i)
        {
            Step();
            alphas.push_back(group->Alpha());
        }
        return alphas;
    }
    // Needs a controller from MakeController, which keeps the tested state at index 1, and a state
    // with at least one step, since front() of an empty list is undefined. IterateAnimations
    // yields pointers into the state's own lists, so the reference shows the live step and lasts
    // only while those lists stay unchanged.
    static UIAnimation_Base<>& OnlyStep(UIAnimationController* controller)
    {
        return *controller->states[1].IterateAnimations().front();
    }

    // Set once by the constructor; AlphaStep makes it the component to drive and Alphas reads the
    // result back from it.
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(UIAnimationBaseTest, EasesWithItsInterpolation)
{
    Run(Animate(AlphaStep(0.4f, 0, Zemu::InterpolationType::Smooth)));
    // Smooth gives 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625, so alpha is 1 -
    // 0.15625; at 0.5 it is half way, and at 0.75 the mirrored value 0.15625 is left.
    EXPECT_THAT(Alphas(4), ElementsAre(FloatNear(1 - 0.15625f, 1e-5f), FloatNear(0.5f, 1e-5f),
                                       FloatNear(0.15625f, 1e-5f), 0.0f));
}

TEST_F(UIAnimationBaseTest, ReadsItsStartAgainWhenTheDelayRunsOutAndMovesFromTheNextFrame)
{
    UIAnimationController* controller = Animate(AlphaStep(0.4f, 0.25f));
    Run(controller);
    // Two frames use up 0.2 s of the 0.25 s delay, so the step has not written yet.
    EXPECT_THAT(Alphas(2), ElementsAre(1.0f, 1.0f));
    // Changing the alpha during the delay shows which start counts: the value found when the delay
    // ends, not the one found when the run began.
    group->SetAlpha(0.6f);
    Step();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
    // The third frame brings the total to 0.3 s, past the delay, but the surplus of 0.05 s is not
    // spent on moving.
    EXPECT_EQ(OnlyStep(controller).lerpT, 0);
    // From 0.6 to 0 in four frames makes 0.15 a frame. Had the old start of 1 been kept, the first
    // value would be 0.75.
    EXPECT_THAT(Alphas(4),
                ElementsAre(FloatNear(0.45f, 1e-5f), FloatNear(0.3f, 1e-5f), FloatNear(0.15f, 1e-5f), 0.0f));
}

TEST_F(UIAnimationBaseTest, ADurationOfZeroReachesTheTargetInTheFirstFrameAfterTheDelay)
{
    Run(Animate(AlphaStep(0, 0.15f)));
    // The delay of 0.15 s runs out in the second frame, which still writes nothing; the target
    // follows in the third, with no division by the zero duration showing up in the alpha.
    EXPECT_THAT(Alphas(3), ElementsAre(1.0f, 1.0f, 0.0f));
}

TEST_F(UIAnimationBaseTest, TimeLeftCountsTheDelayAndTheRestOfTheDuration)
{
    UIAnimationController* controller = Animate(AlphaStep(0.4f, 0.2f));
    Run(controller);
    UIAnimation_Base<>& step = OnlyStep(controller);
    EXPECT_FLOAT_EQ(step.TimeLeft(), 0.6f);
    // Two frames consume the delay of 0.2 s and the third takes 0.1 s off the duration, which
    // leaves 0.3 s.
    Step(3);
    EXPECT_FLOAT_EQ(step.TimeLeft(), 0.3f);
    EXPECT_FLOAT_EQ(controller->states[1].TimeUntilCompletion(), 0.3f);
    // Finish ends the step early: it writes the target at once and leaves no time, without another
    // frame.
    step.Finish();
    EXPECT_EQ(step.TimeLeft(), 0);
    EXPECT_TRUE(step.IsFinished());
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(UIAnimationBaseTest, AnEnumStepLogsTheKindMismatchOnEveryFrameOfItsRun)
{
    UIAnimationState state("Run");
    UIAnimation_Image step;
    step.component = UiObject("Picture")->AddComponent<Engine::Image>();
    step.type = ImagePropertyTypes::FillMethod;
    // Enum targets are stored as plain integers, while the component's member reads back as its
    // enum type. That difference is what the expected message names.
    step.targetValue.i = static_cast<int>(Engine::Image::FillMethod::Vertical);
    step.duration = 0.2f;
    state.anims_Image.push_back(step);
    UIAnimationController* controller = MakeController(state);

    Engine::LogCapture log;
    Run(controller);
    // One frame more than the 0.2 s run needs: the two errors belong to the two running frames,
    // and the finished step adds none in the third.
    Step(3);
    std::string mismatch = "ZemuMath Type mismatch. Can't Lerp from 'FillMethod' to 'Int32'.";
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(mismatch, mismatch));
    // The local step is still usable here because it points at the same component as the one in
    // the state. The value arrives in spite of the errors.
    EXPECT_EQ(step.component->GetFillMethod(), Engine::Image::FillMethod::Vertical);
}

TEST_F(UIAnimationBaseTest, ATypeOutsideItsKindsTableIsLoggedAndDrivesNothing)
{
    UIAnimationState state("Run");
    UIAnimation_Image image;
    image.component = UiObject("Picture")->AddComponent<Engine::Image>();
    image.type = static_cast<ImagePropertyTypes>(42);
    state.anims_Image.push_back(image);
    UIAnimation_RawImage raw;
    // Gets no component, so it stays silent while the run starts and is heard only when Finish
    // asks for its target value.
    raw.type = static_cast<RawImagePropertyTypes>(-1);
    state.anims_RawImage.push_back(raw);
    UIAnimationController* controller = MakeController(state);

    Engine::LogCapture log;
    Run(controller);
    EXPECT_THAT(log.Messages(),
                ElementsAre("UIAnimation_Image: : Function 'GetLinkedMemberName' does not "
                            "handle Type '42'.",
                            "Could not find public field or property '' in component 'Image'."));
    // Drops the messages from the start of the run, so that the next expectation sees those of
    // Finish alone.
    log.Clear();
    controller->states[1].Finish();
    EXPECT_THAT(log.Messages(),
                ElementsAre("UIAnimation_Image: : Function 'GetLinkedMemberName' does not handle Type '42'.",
                            "UIAnimation_Image: : Failed to find field or property!",
                            "UIAnimation_Image: : Function 'GetLinkedMemberName' does not handle Type '42'.",
                            "Could not find public field or property '' in component 'Image'.",
                            "UIAnimation_RawImage: : Function 'GetTargetValueFromWrapper' does not handle "
                            "Type '-1'."));
}

TEST_F(UIAnimationBaseTest, SupportsInterpolationForFloatColourAndVectorTargetsOnly)
{
    UIAnimation_CanvasGroup alpha = AlphaStep(1);
    UIAnimation_CanvasGroup flag = AlphaStep(1);
    flag.type = CanvasGroupPropertyTypes::BlocksRaycasts;
    UIAnimation_RawImage colour;
    colour.type = RawImagePropertyTypes::Color;
    UIAnimation_RawImage texture;
    texture.type = RawImagePropertyTypes::Texture;
    UIAnimation_CanvasGroup none = AlphaStep(1);
    // A type outside the enum's table must answer false quietly; the empty log at the end covers
    // this query too.
    none.type = static_cast<CanvasGroupPropertyTypes>(9);
    Engine::LogCapture log;
    EXPECT_TRUE(alpha.IsInterpolationSupported());
    EXPECT_TRUE(colour.IsInterpolationSupported());
    EXPECT_FALSE(flag.IsInterpolationSupported());
    EXPECT_FALSE(texture.IsInterpolationSupported());
    EXPECT_FALSE(none.IsInterpolationSupported());
    EXPECT_THAT(log.Messages(), IsEmpty());
}

TEST_F(UIAnimationBaseTest, AStepWithoutComponentWritesNothing)
{
    UIAnimation_CanvasGroup step = AlphaStep(0.1f);
    step.component = nullptr;
    UIAnimationController* controller = Animate(step);
    Engine::LogCapture log;
    Run(controller);
    Step();
    // The step still uses up its 0.1 s, so a missing component cannot keep its state from
    // finishing.
    EXPECT_TRUE(controller->CurrentState()->IsFinished());
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

} // namespace
