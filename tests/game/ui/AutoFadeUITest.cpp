/*
 * Checks how panels fade in and out, what happens to the children below them, and when they accept
 * input. Tests start a fade and then move the clock to set times with At, reading alpha and
 * interactability from the canvas groups. Unless a test sets another duration, a fade takes two
 * seconds after its delay. At counts from the start of the test and only moves forward, so times
 * within a test have to rise.
 */
#include "game/ui/AutoFadeUI.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Brindlet::UI::AutoFadeUI;

/// Panels on the virtual clock, stepped in frames of a quarter second so that fades are read at exact times.
class AutoFadeUITest : public Support::GameFixture
{
protected:
    static constexpr double QUARTER = 0.25;

    /// A panel whose children fade with it unless childFadeDelay is above 0.
    AutoFadeUI* Panel(const char* name, SceneObject* parent = nullptr, float childFadeDelay = 0)
    {
        // The delay is written even when it is 0, so that no test depends on the component's
        // default.
        SceneObject* object = SceneObject::Create(name, parent);
        object->ReplaceTransform<RectTransform>();
        auto* panel = object->AddComponent<AutoFadeUI>();
        StoredFields::SetField(panel, "_childFadeDelay", childFadeDelay);
        return panel;
    }
    /// Runs quarter-second frames until seconds have passed since the start of the test's clock.
    void At(double seconds)
    {
        // The small tolerance keeps a rounding error in the clock from adding a frame. Times
        // between frames are rounded up, so 1.6 would stop at 1.75, and a time already passed runs
        // nothing.
        while (runtime.GameTime() < start + seconds - 1e-9)
            runtime.Advance(QUARTER);
    }
    // The canvas group is used without a null check, so the object must have one by the time this
    // is called.
    static float AlphaOf(const SceneObject* object) { return object->GetComponent<CanvasGroup>()->Alpha(); }
    static bool InteractableOf(const SceneObject* object)
    {
        return object->GetComponent<CanvasGroup>()->Interactable();
    }

    void SetUp() override
    {
        Frames(1, QUARTER);
        // Taken after the first frame, so that At(0) is the moment the test body begins.
        start = runtime.GameTime();
    }
    double start = 0;
};

TEST_F(AutoFadeUITest, AFadeInStartsFromTheOppositeEndAndEasesBySmoothstep)
{
    AutoFadeUI* panel = Panel("Panel");
    // Starting fully visible makes the drop to 0 at the start of the fade-in observable.
    panel->SetAlpha(1);
    panel->FadeIn(1);
    // Dropped to the minimum at once, held through the delay, then smoothstep over two seconds.
    EXPECT_EQ(panel->Alpha(), 0);
    EXPECT_FALSE(InteractableOf(panel->GetSceneObject()));
    // The fade runs from 1 s to 3 s. At 1.5 s it is a quarter through, and smoothstep gives 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625; at 2.5 s it is the mirrored 0.84375.
    struct Sample
    {
        double at;
        float alpha;
    };
    for (const Sample& sample : {Sample{0.5, 0}, Sample{1, 0}, Sample{1.5, 0.15625f}, Sample{2, 0.5f},
                                 Sample{2.5, 0.84375f}, Sample{3, 1}})
    {
        At(sample.at);
        EXPECT_FLOAT_EQ(panel->Alpha(), sample.alpha) << "at " << sample.at << " s";
    }
    EXPECT_TRUE(InteractableOf(panel->GetSceneObject()));
}

// With a child delay of 1 the panel fades from 0 to 2 s and its child from 1 to 3 s. The child
// gets no canvas group here, yet its alpha is read later, so the fade has to supply one.
TEST_F(AutoFadeUITest, ChildrenFadeApartAndGroupsBelowTakeInputOnlyOnceFadedIn)
{
    AutoFadeUI* panel = Panel("Panel", nullptr, 1);
    SceneObject* child = SceneObject::Create("Child", panel->GetSceneObject());
    child->ReplaceTransform<RectTransform>();
    SceneObject* deep = SceneObject::Create("Deep", child);
    auto* deepGroup = deep->AddComponent<CanvasGroup>();
    panel->FadeIn(0);
    EXPECT_FALSE(deepGroup->Interactable());
    At(1.5);
    // The panel is three quarters through, the child (one second later) a quarter.
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.84375f);
    EXPECT_FLOAT_EQ(AlphaOf(child), 0.15625f);
    At(2);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_TRUE(InteractableOf(panel->GetSceneObject()));
    // Input for the deeper group follows the panel's own fade: it is released at 2 s although the
    // child above it is still half faded.
    EXPECT_TRUE(deepGroup->Interactable());
    EXPECT_FLOAT_EQ(AlphaOf(child), 0.5f);
    At(3);
    EXPECT_FLOAT_EQ(AlphaOf(child), 1);

    // A fade-out runs the children first, the panel a second later.
    panel->FadeOut(0);
    // Started at 3 s, the fade-out takes the child from 3 to 5 s and the panel from 4 to 6 s,
    // which puts each at half one second into its own part.
    At(4);
    EXPECT_FLOAT_EQ(AlphaOf(child), 0.5f);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    At(5);
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.5f);
}

// A child with its own fade component is not faded along like a plain child. What the parent does
// to it depends on its automatic fade-in flag: set, it is told to fade in; unset, its alpha stays
// as it is.
TEST_F(AutoFadeUITest, ChildPanelsFadeInOnTheirOwnWhenTheyFadeInAutomaticallyElseAreLeftAlone)
{
    AutoFadeUI* panel = Panel("Panel", nullptr, 1);
    panel->SetAlpha(1);
    AutoFadeUI* automatic = Panel("Automatic", panel->GetSceneObject());
    StoredFields::SetField(automatic, "_autoFadeInWhenEnabled", true);
    automatic->SetAlpha(1);
    AutoFadeUI* manual = Panel("Manual", panel->GetSceneObject());
    manual->SetAlpha(1);
    // Told to fade in, even by the parent's fade-out: it drops to its minimum at once.
    panel->FadeOut(0);
    EXPECT_FLOAT_EQ(automatic->Alpha(), 0);
    EXPECT_FLOAT_EQ(manual->Alpha(), 1);
    // Two seconds are a full default fade, so the automatic child is back at 1.
    At(2);
    EXPECT_FLOAT_EQ(automatic->Alpha(), 1);
    EXPECT_FLOAT_EQ(manual->Alpha(), 1);
}

// The minimum alpha decides how a fade-out ends. At 0 the panel has nothing left to show and its
// object is deactivated; at 0.2 it stays active and visible but takes no input.
TEST_F(AutoFadeUITest, AFadeOutToZeroDeactivatesThePanelAndOneToMoreLeavesItDisabled)
{
    AutoFadeUI* hidden = Panel("Hidden");
    AutoFadeUI* dimmed = Panel("Dimmed");
    dimmed->SetMinAlpha(0.2f);
    for (AutoFadeUI* panel : {hidden, dimmed})
    {
        panel->SetFadeDuration(1);
        panel->FadeOut(0);
    }
    At(1);
    EXPECT_FALSE(hidden->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(dimmed->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(dimmed->Alpha(), 0.2f);
    EXPECT_FALSE(InteractableOf(dimmed->GetSceneObject()));

    // Fading in activates the panel again; under an inactive parent fades do nothing.
    hidden->FadeIn(0);
    EXPECT_TRUE(hidden->GetSceneObject()->ActiveSelf());
    SceneObject* parent = SceneObject::Create("Parent");
    AutoFadeUI* inside = Panel("Inside", parent);
    inside->SetAlpha(1);
    parent->SetActive(false);
    // Either call would show if it ran: a fade-in drops the alpha to 0 at once. It stays at 1, so
    // both were ignored.
    inside->FadeOut(0);
    inside->FadeIn(0);
    EXPECT_FLOAT_EQ(inside->Alpha(), 1);
}

// The two fades run one after the other, not together: the first panel from 0 to 2 s, the second
// from 2 to 4 s. The first is at 0.5 after one second without having been set to 1, as a fade-out
// starts from the full end.
TEST_F(AutoFadeUITest, ACrossFadeFadesTheSecondPanelInOnceTheFirstHasFadedOut)
{
    AutoFadeUI* from = Panel("From");
    AutoFadeUI* to = Panel("To");
    AutoFadeUI::CrossFade(*from, *to, 0);
    At(1);
    EXPECT_FLOAT_EQ(from->Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(to->Alpha(), 0);
    At(2);
    EXPECT_FALSE(from->GetSceneObject()->ActiveSelf());
    At(3);
    EXPECT_FLOAT_EQ(to->Alpha(), 0.5f);
    At(4);
    EXPECT_FLOAT_EQ(to->Alpha(), 1);
}

TEST_F(AutoFadeUITest, AnAutomaticFadeInRunsWhenEnabledOrOnlyTheFirstTime)
{
    for (bool once : {false, true})
    {
        SceneObject* object = SceneObject::Create("Auto");
        // Inactive while it is set up, so that the stored settings are already there when
        // activation triggers the automatic fade.
        object->SetActive(false);
        object->ReplaceTransform<RectTransform>();
        AutoFadeUI* panel = object->AddComponent<AutoFadeUI>();
        StoredFields::SetField(panel, "_autoFadeInWhenEnabled", true);
        StoredFields::SetField(panel, "_autoFadeOnlyOnce", once);
        StoredFields::SetField(panel, "_fadeDuration", 0.0f);
        object->SetActive(true);
        // At takes a time since the start of the test, and the second pass begins later than the
        // first, so one second is added to the time already passed.
        At(runtime.GameTime() - start + 1);
        EXPECT_FLOAT_EQ(panel->Alpha(), 1) << (once ? "once" : "each time");
        object->SetActive(false);
        // A value that is neither end of a fade: 0 afterwards means a new fade-in has begun, 0.5
        // that none has.
        panel->SetAlpha(0.5f);
        object->SetActive(true);
        EXPECT_FLOAT_EQ(panel->Alpha(), once ? 0.5f : 0.0f) << (once ? "once" : "each time");
    }
}

// No frame runs in this test, so both calls have to finish by themselves, including the
// deactivation and the return to active and interactable.
TEST_F(AutoFadeUITest, ADurationOfZeroCompletesAtOnce)
{
    AutoFadeUI* panel = Panel("Panel");
    panel->SetFadeDuration(0);
    panel->FadeOut(0);
    EXPECT_FALSE(panel->GetSceneObject()->ActiveSelf());
    panel->FadeIn(0);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1);
    EXPECT_TRUE(InteractableOf(panel->GetSceneObject()));
}

} // namespace
