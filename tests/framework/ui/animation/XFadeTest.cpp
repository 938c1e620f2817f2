/*
 * Runs fades of a panel frame by frame and compares the alpha of its canvas group, the active
 * state of its object and the number of end callbacks with values worked out from duration, delay
 * and frame length. The fixture prepares one linear fader, and a test starts a fade on it, lets
 * frames pass and reads the state. What is checked before the first frame must already hold when
 * the starting call returns. The later tests add children, a second fader and fades that start by
 * themselves.
 */
#include "AnimationFixture.h"

#include "framework/ui/animation/XFade.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using Engine::SceneObject;
using testing::ElementsAre;
using testing::FloatNear;
using Zemu::UI::Animation::XFade;

namespace
{

/// A fader on "Panel", linear over 0.4 s, on frames of 0.1 s (one frame has run, so that the smoothed frame
/// delta is 0.1 s).
class XFadeTest : public UiTests::AnimationFixture
{
protected:
    XFadeTest()
    {
        fade = MakeFade("Panel");
        Step();
    }
    XFade* MakeFade(const std::string& name, SceneObject* parent = nullptr)
    {
        XFade* made = UiObject(name, parent)->AddComponent<XFade>();
        made->SetFadeDuration(0.4f);
        made->SetInterpolation(Zemu::InterpolationType::Linear);
        return made;
    }
    /// The alpha of group after each of count frames.
    std::vector<float> Alphas(Engine::CanvasGroup* group, int count, double seconds = STEP)
    {
        std::vector<float> alphas;
        for (int i = 0; i < count; ++i)
        {
            Frames(1, seconds);
            alphas.push_back(group->Alpha());
        }
        return alphas;
    }
    SceneObject* Object(XFade* of) const { return of->GetSceneObject(); }

    XFade* fade = nullptr;
    // Counts end callbacks rather than flagging them, so a callback that ran twice would fail a
    // test as well.
    int finished = 0;
};

// With 0.4 s and frames of 0.1 s the alpha rises by 0.25 a frame, so the fourth frame reaches 1.
// The object has to be active as soon as FadeIn returns, while interactability and the callback
// wait for that last frame.
TEST_F(XFadeTest, AFadeInActivatesTheObjectAndMakesTheGroupInteractableAtTheEnd)
{
    fade->SetAlpha(0);
    EXPECT_FALSE(Object(fade)->ActiveSelf());
    fade->FadeIn(0, [this] { ++finished; });
    EXPECT_TRUE(Object(fade)->ActiveSelf());
    EXPECT_EQ(fade->Alpha(), 0);
    EXPECT_FALSE(fade->CG()->Interactable());
    EXPECT_THAT(Alphas(fade->CG(), 3),
                ElementsAre(FloatNear(0.25f, 1e-5f), FloatNear(0.5f, 1e-5f), FloatNear(0.75f, 1e-5f)));
    EXPECT_FALSE(fade->CG()->Interactable());
    EXPECT_EQ(finished, 0);
    Step();
    EXPECT_EQ(fade->Alpha(), 1);
    EXPECT_TRUE(fade->CG()->Interactable());
    EXPECT_EQ(finished, 1);
}

TEST_F(XFadeTest, IsInFadeForTwoFramesPlusTheDurationPlusTheDelay)
{
    // Two frames of 0.1 s, 0.4 s of fading and 0.15 s of delay make 0.75 s: the fade still runs
    // after seven frames (0.7 s) and is over after eight (0.8 s).
    fade->FadeIn(0.15f);
    Step(7);
    EXPECT_TRUE(fade->IsInFade());
    Step();
    EXPECT_FALSE(fade->IsInFade());
    fade->FadeIn();
    fade->StopFades();
    EXPECT_FALSE(fade->IsInFade());
}

TEST_F(XFadeTest, ADurationOfZeroJumpsWhenTheDelayIsOver)
{
    fade->SetFadeDuration(0);
    fade->FadeOut(0.15f, [this] { ++finished; });
    // One frame (0.1 s) is still within the delay of 0.15 s, so nothing has changed yet; the
    // second (0.2 s) passes it and jumps straight to the end state.
    Step();
    EXPECT_EQ(fade->Alpha(), 1);
    EXPECT_TRUE(fade->CG()->Interactable());
    Step();
    EXPECT_EQ(fade->Alpha(), 0);
    EXPECT_FALSE(Object(fade)->ActiveSelf());
    EXPECT_EQ(finished, 1);
    fade->FadeIn(0.15f);
    Step(2);
    EXPECT_EQ(fade->Alpha(), 1);
}

// The object is switched off when a fade out ends at zero, not whenever one ends: with a minimum
// of 0.2 the panel stays visible and active, yet stops taking input.
TEST_F(XFadeTest, AFadeOutToARaisedMinimumKeepsThePanelActiveButNotInteractable)
{
    fade->SetMinAlpha(0.2f);
    fade->FadeOut();
    Step(4);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.2f);
    EXPECT_TRUE(Object(fade)->ActiveSelf());
    EXPECT_FALSE(fade->CG()->Interactable());
}

TEST_F(XFadeTest, AFadeFromTheCurrentAlphaLastsItsShareOfTheDuration)
{
    fade->SetFadeDuration(0.5f);
    fade->SetAlpha(0.5f);
    // Half of the alpha range is left, so the fade takes half of 0.5 s. In 0.25 s there are five
    // frames of 0.05 s, each adding 0.1.
    fade->FadeInFromCurrent(0, [this] { ++finished; });
    EXPECT_THAT(Alphas(fade->CG(), 5, 0.05),
                ElementsAre(FloatNear(0.6f, 1e-5f), FloatNear(0.7f, 1e-5f), FloatNear(0.8f, 1e-5f),
                            FloatNear(0.9f, 1e-5f), 1.0f));
    EXPECT_EQ(finished, 1);
    // The alpha is already 1, so no time is left and the callback runs within the call, without a
    // frame.
    fade->FadeInFromCurrent(0, [this] { ++finished; });
    EXPECT_EQ(finished, 2);
}

TEST_F(XFadeTest, TheIfRequiredFormsOnlyCallBackAtTheEnd)
{
    // The panel is already fully shown, so no fade is needed and the callback runs at once. The
    // same holds below for fading out a hidden panel.
    fade->FadeInIfRequired(0, [this] { ++finished; });
    EXPECT_EQ(finished, 1);
    fade->SetAlpha(0);
    EXPECT_FALSE(Object(fade)->ActiveSelf());
    fade->FadeOutIfRequired(0, [this] { ++finished; });
    EXPECT_EQ(finished, 2);
    // Writing to the group directly leaves the object inactive. An alpha of 1 alone therefore
    // doesn't count as shown, and the next call starts a real fade from 0.
    fade->CG()->SetAlpha(1);
    fade->FadeInIfRequired();
    EXPECT_TRUE(fade->IsInFade());
    EXPECT_EQ(fade->Alpha(), 0);
}

TEST_F(XFadeTest, SettingTheAlphaSwitchesTheObjectWithTheVisibility)
{
    fade->SetAlpha(0);
    EXPECT_FALSE(Object(fade)->ActiveSelf());
    fade->SetAlpha(0.5f);
    EXPECT_TRUE(Object(fade)->ActiveSelf());
    fade->SetMaxAlpha(0.8f);
    // A value above the maximum is clamped to it, so 2 becomes 0.8.
    fade->SetAlpha(2);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.8f);
}

TEST_F(XFadeTest, DeactivatingThePanelStopsItsFadeWithoutCallingBack)
{
    fade->FadeOut(0, [this] { ++finished; });
    Step();
    // One frame has taken the alpha from 1 to 0.75. Deactivation freezes it there: it neither
    // jumps to the end nor goes on, and code waiting for the callback isn't told.
    Object(fade)->SetActive(false);
    EXPECT_FALSE(fade->IsInFade());
    Step(5);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.75f);
    EXPECT_EQ(finished, 0);
}

TEST_F(XFadeTest, StaggeredChildrenFadeInAfterThePanelAndOutBeforeIt)
{
    fade->SetIsFadingChildren(true);
    Engine::CanvasGroup* first = UiObject("First", Object(fade))->AddComponent<Engine::CanvasGroup>();
    // This child is made without a canvas group; the fade has to add one, which is why it is
    // fetched after FadeIn and asserted before use.
    UiObject("Second", Object(fade));
    fade->SetAlpha(0);
    fade->FadeIn();
    Engine::CanvasGroup* second = Object(fade)->Children()[1]->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(second, nullptr);
    Step(2);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.5f);
    EXPECT_EQ(first->Alpha(), 0);
    // Frame seven of the fade: the panel was done at frame four and both children are halfway.
    Step(5);
    EXPECT_FLOAT_EQ(first->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(second->Alpha(), 0.5f);

    Step(3);
    // The order is reversed on the way out: after two frames a child is at 0.5 with the panel
    // still at 1, and after seven the child is at 0 with the panel at 0.5.
    fade->FadeOut();
    Step(2);
    EXPECT_FLOAT_EQ(first->Alpha(), 0.5f);
    EXPECT_EQ(fade->Alpha(), 1);
    Step(5);
    EXPECT_EQ(first->Alpha(), 0);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.5f);
}

TEST_F(XFadeTest, WithStaggeredChildrenTheFadeLastsUntilTheLastChildEnds)
{
    fade->SetIsFadingChildren(true);
    UiObject("Child", Object(fade));
    fade->SetAlpha(0);
    bool waited = false;
    fade->FadeIn();
    double start = runtime.GameTime();
    double ended = 0;
    // The routine gets its variables as parameters, not captures: the lambda object is gone after
    // this statement, while parameters live in the coroutine's frame. The references stay valid
    // because the locals outlive the frames stepped below.
    fade->StartRoutine(
        [](XFade* self, double& end, bool& done) -> Engine::Routine
        {
            co_await self->WaitForEndOfFade();
            end = Engine::Time::GameTime();
            done = true;
        }(fade, ended, waited));
    // The panel's own 0.4 s are long over at 0.9 s, but the child keeps the fade going until 1.1
    // s.
    Step(9);
    EXPECT_TRUE(fade->IsInFade());
    EXPECT_FALSE(waited);
    Step(3);
    EXPECT_TRUE(waited);
    EXPECT_NEAR(ended - start, 1.1, 1e-6);
}

TEST_F(XFadeTest, AChildWithItsOwnFaderFadesWithItsParent)
{
    fade->SetIsFadingChildren(true);
    XFade* child = MakeFade("Child", Object(fade));
    fade->FadeOut();
    Step(9);
    EXPECT_EQ(child->Alpha(), 0);
    EXPECT_FALSE(Object(child)->ActiveSelf());
    fade->FadeIn();
    // The child's object was switched off by its fade out, so the parent has to activate it again
    // at the start, before its own turn to fade comes.
    EXPECT_TRUE(Object(child)->ActiveSelf());
    Step(9);
    EXPECT_EQ(child->Alpha(), 1);
}

TEST_F(XFadeTest, ACrossFadeStartsTheSecondFadeAShareOfTheFirstsDurationLaterAtMostOneSecond)
{
    struct Case
    {
        float firstDuration;
        float offset;
        int framesBeforeTheSecond;
    };
    // The second fade waits for the delay plus a share of the first duration. For 2 s and a share
    // of 1 that is 2 s, capped at 1 s, so 1.05 s with the delay: still 0 after ten frames. For 0.5
    // s and 0.5 it is 0.25 + 0.05 = 0.3 s, so still 0 after two.
    for (Case c : {Case{2, 1, 10}, Case{0.5f, 0.5f, 2}})
    {
        XFade* to = MakeFade("To");
        to->SetAlpha(0);
        fade->SetFadeDuration(c.firstDuration);
        XFade::CrossFade(fade, to, 0.05f, c.offset, [this] { ++finished; });
        Step(c.framesBeforeTheSecond);
        EXPECT_EQ(to->Alpha(), 0) << c.firstDuration;
        Step(3);
        EXPECT_GT(to->Alpha(), 0) << c.firstDuration;
        // Lets both fades run out, so that the callback has been counted and the first panel can
        // start the next case at full alpha.
        Step(20);
        fade->SetAlpha(1);
    }
    EXPECT_EQ(finished, 2);
}

TEST_F(XFadeTest, FadesInByItselfWhenEnabledUntilAFadeInHadToActivateIt)
{
    XFade* automatic = MakeFade("Automatic");
    automatic->SetHasAutoFadeIn(true);
    automatic->SetAutoFadeOnce(true);
    automatic->SetAutoFadeDelay(0.15f);
    // Alpha 0 deactivates the object and 0.5 activates it again, which triggers the automatic
    // fade. That fade starts from 0, so the 0.5 is not what remains after two frames.
    automatic->SetAlpha(0);
    automatic->SetAlpha(0.5f);
    EXPECT_TRUE(automatic->IsInFade());
    Step(2);
    EXPECT_EQ(automatic->Alpha(), 0);
    automatic->SetAlpha(0);
    // This explicit fade has to activate the object itself. Since the automatic fade is limited to
    // once, switching the object off and on afterwards starts no further fade.
    automatic->FadeIn();
    Step(4);
    Object(automatic)->SetActive(false);
    Object(automatic)->SetActive(true);
    EXPECT_FALSE(automatic->IsInFade());
}

} // namespace
