/*
 * Checks the colour, size and place of the title's dot while ball colours and colour schemes
 * change. Two components can paint the dot: the title's own animation for plain colours, and the
 * ColoredComponent, which is enabled only while a scheme animates its colour. The tests start the
 * manager first, then build the title, and use GameSeconds to move through the timed transitions.
 */
#include "game/customization/AnimateTitleDotColor.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/customization/ColoredComponent.h"

#include "game/customization/CustomizationFixture.h"
#include "support/EngineMatchers.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;

/// The title with its dot at (1, 2, 0), scale 3, painted by a coloured component of the main element.
class AnimateTitleDotColorTest : public Support::CustomizationFixture
{
protected:
    AnimateTitleDotColor* AddTitle()
    {
        title = SceneObject::Create("Title");
        // The title stays inactive until its fields are set, so that its components become active
        // with their references in place.
        title->SetActive(false);
        SceneObject* dotObject = SceneObject::Create("Dot", title);
        dotObject->GetTransform()->SetLocalPosition({1, 2, 0});
        dotObject->GetTransform()->SetLocalScale({3, 3, 3});
        dot = dotObject->AddComponent<Image>();
        colored = dotObject->AddComponent<ColoredComponent>();
        StoredFields::SetField(colored, "_type", ColorElementType::UI_MainElement);
        StoredFields::SetField(colored, "_images", std::vector<Ref<Image>>{dot});
        auto* titleDot = title->AddComponent<AnimateTitleDotColor>();
        StoredFields::SetField(titleDot, "_animator", Ref<Animator>(title->AddComponent<Animator>()));
        StoredFields::SetField(titleDot, "_coloredComponent", Ref<ColoredComponent>(colored));
        StoredFields::SetField(titleDot, "_dot", Ref<Image>(dot));
        title->SetActive(true);
        return titleDot;
    }
    void ExpectSmall()
    {
        EXPECT_THAT(dot->GetTransform()->LocalPosition(), IsNear(Vector3(1, 2, 0)));
        EXPECT_THAT(dot->GetTransform()->LocalScale(), IsNear(Vector3(3, 3, 3)));
    }
    void ExpectBig()
    {
        // The big state raises the dot by 2.5, from 2 to 4.5, and doubles its scale from 3 to 6.
        EXPECT_THAT(dot->GetTransform()->LocalPosition(), IsNear(Vector3(1, 4.5f, 0)));
        EXPECT_THAT(dot->GetTransform()->LocalScale(), IsNear(Vector3(6, 6, 6)));
    }

    SceneObject* title = nullptr;
    Image* dot = nullptr;
    ColoredComponent* colored = nullptr;
};

TEST_F(AnimateTitleDotColorTest, PreviewsTheBrowsedBallColourBigAndRaisedThenReturns)
{
    CustomizationManager* manager = StartManager();
    AnimateTitleDotColor* titleDot = AddTitle();
    // The title's animation has taken over the painting, so the component must not write to the
    // same image.
    EXPECT_FALSE(colored->Enabled());
    titleDot->SetStartColor();
    EXPECT_EQ(dot->GetColor(), BallOf("pearl")->Color());
    titleDot->PlayColorTransition();
    // The transition from the ball's colour to the scheme's main colour is over after half a
    // second.
    GameSeconds(0.5);
    EXPECT_EQ(dot->GetColor(), CLASSIC_MAIN);

    manager->EquipItem(BallOf("ruby"), true);
    titleDot->PreviewBallColor();
    EXPECT_FALSE(colored->Enabled());
    GameSeconds(0.25);
    // The change takes 0.5 seconds, so 0.25 is its middle. The tolerance allows for the time of a
    // frame.
    EXPECT_THAT(dot->GetColor(), IsNear(Color::Lerp(CLASSIC_MAIN, BallOf("ruby")->Color(), 0.5f), 0.04f));
    GameSeconds(0.25);
    EXPECT_EQ(dot->GetColor(), BallOf("ruby")->Color());
    ExpectBig();

    manager->EquipItem(BallOf("jade"), true);
    // Switching balls during a preview is faster: the whole change takes 0.125 seconds, with its
    // middle at 0.0625. A frame is a larger share of it, hence the wider tolerance.
    GameSeconds(0.0625);
    EXPECT_THAT(dot->GetColor(),
                IsNear(Color::Lerp(BallOf("ruby")->Color(), BallOf("jade")->Color(), 0.5f), 0.1f));
    GameSeconds(0.0625);
    EXPECT_EQ(dot->GetColor(), BallOf("jade")->Color());

    titleDot->StopPreviewingBallColor();
    manager->EquipCurrentlySavedBallColor();
    GameSeconds(0.5);
    EXPECT_EQ(dot->GetColor(), CLASSIC_MAIN);
    ExpectSmall();
}

TEST_F(AnimateTitleDotColorTest, FollowsSchemeChangesAndHandsAnAnimatedSchemeToItsComponent)
{
    // Two colours with a duration of 1 make this an animated scheme. It is written before
    // StartManager so that the catalogue can offer it.
    Scheme("neon", 0, R"("_uiMainElement": {"_mode": 1, "_items": [[1, 0, 1, 1], [0, 1, 1, 1]]},
                         "_uiMainElementInterpolationDuration": 1)");
    Catalog({"classic", "neon", "ocean"}, {"pearl"});
    CustomizationManager* manager = StartManager();
    AddTitle();
    manager->EquipItem(SchemeOf("ocean"), true);
    EXPECT_EQ(dot->GetColor(), OCEAN_MAIN);
    EXPECT_FALSE(colored->Enabled());
    // One fixed colour is not enough for this scheme, so the ColoredComponent is switched on to
    // run it.
    manager->EquipItem(SchemeOf("neon"), true);
    EXPECT_TRUE(colored->Enabled());
    // Equipping with true did not change the saved choice, so this goes back to classic, and the
    // component is switched off again.
    manager->EquipCurrentlySavedColorScheme();
    EXPECT_FALSE(colored->Enabled());
    EXPECT_EQ(dot->GetColor(), CLASSIC_MAIN);
}

TEST_F(AnimateTitleDotColorTest, StoppingWhileInactiveUnsubscribesAndResetsAtOnce)
{
    CustomizationManager* manager = StartManager();
    AnimateTitleDotColor* titleDot = AddTitle();
    titleDot->PreviewBallColor();
    GameSeconds(0.5);
    title->SetActive(false);
    // The title is inactive, so no timed return can run; size, place and colour are reset within
    // the call.
    titleDot->StopPreviewingBallColor();
    ExpectSmall();
    EXPECT_EQ(dot->GetColor(), CLASSIC_MAIN);
    // Half a second would be enough for ruby to show if the dot were still subscribed to ball
    // changes.
    manager->EquipItem(BallOf("ruby"), true);
    title->SetActive(true);
    GameSeconds(0.5);
    EXPECT_EQ(dot->GetColor(), CLASSIC_MAIN);
}

TEST_F(AnimateTitleDotColorTest, PlayAnimationSetsTheTitlesTrigger)
{
    StartManager();
    AnimateTitleDotColor* titleDot = AddTitle();
    auto* animator = title->GetComponent<Animator>();
    // The animator starts out bare, so the trigger has to be declared before PlayAnimation can set
    // it.
    animator->AddParameter("Play", AnimatorParameterType::Trigger);
    titleDot->PlayAnimation();
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Play")));
}

} // namespace
