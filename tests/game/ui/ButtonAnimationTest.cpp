/*
 * Checks the button animation that grows or turns a rectangle, and the component that plays it by
 * itself after a delay. Each test builds an inactive button, adjusts its settings, activates it
 * and then plays the animation directly, by a click or through physics steps. While an animation
 * plays the button is not interactable, and the tests use that flag as the sign that a play has
 * started or ended.
 */
#include "game/ui/ButtonAnimation.h"

#include "game/extensions/Extensions.h"
#include "game/ui/AutomatedButtonAnimation.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Brindlet::UI::AutomatedButtonAnimation;
using Brindlet::UI::ButtonAnimation;

/// A button whose animation turns or grows its own rectangle, made as a scene would: settings first, then
/// the object is activated.
class ButtonAnimationTest : public Support::GameFixture
{
protected:
    // Returns the animation on an object that is still inactive; the caller activates it once its
    // settings are done. The target and button fields are overwritten by each call and so refer to
    // the latest one.
    ButtonAnimation* Animated(ButtonAnimation::AnimationTypes type, bool autoAssign = false)
    {
        SceneObject* object = SceneObject::Create("Restart");
        object->SetActive(false);
        target = object->ReplaceTransform<RectTransform>();
        // A resting angle other than 0 tells a reset to the original rotation from a reset to
        // zero.
        Extensions::LocalRotationZ(*target, 30);
        button = object->AddComponent<Button>();
        auto* animation = object->AddComponent<ButtonAnimation>();
        animation->SetTarget(target);
        animation->SetType(type);
        StoredFields::SetField(animation, "_autoAssign", autoAssign);
        return animation;
    }
    float Angle() const { return Extensions::LocalRotationZ(*target); }

    RectTransform* target = nullptr;
    Button* button = nullptr;
};

// The steps of 0.125 s fall on the middle and the end of each quarter second, so linear growth
// gives 1 + 0.1 / 2 = 1.05 on the way up and again on the way down.
TEST_F(ButtonAnimationTest, ExpandGrowsAndShrinksLinearlyWhileTheButtonWaits)
{
    ButtonAnimation* animation = Animated(ButtonAnimation::AnimationTypes::Expand);
    animation->GetSceneObject()->SetActive(true);
    animation->PlayAnimation();
    EXPECT_FALSE(button->Interactable());
    // A quarter second to grow by a tenth, a quarter second back.
    for (float scale : {1.05f, 1.1f, 1.05f, 1.0f})
    {
        Frames(1, 0.125);
        EXPECT_FLOAT_EQ(target->LocalScale().x, scale);
        EXPECT_FLOAT_EQ(target->LocalScale().z, scale);
    }
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ButtonAnimationTest, RotateTurnsByTheAnglesEasedAndEndsExactly)
{
    ButtonAnimation* animation = Animated(ButtonAnimation::AnimationTypes::Rotate);
    animation->SetRotationAngles(90);
    animation->GetSceneObject()->SetActive(true);
    animation->PlayAnimation();
    Frames(1, 0.25);
    // A clockwise turn lowers the angle, and the easing is halfway at half time: 30 - 45 = -15,
    // which reads as 345. The end, 30 - 90, reads as 300.
    EXPECT_NEAR(Angle(), 360 + 30 - 45, 1e-3);
    EXPECT_FALSE(button->Interactable());
    Frames(1, 0.25);
    EXPECT_NEAR(Angle(), 360 + 30 - 90, 1e-3);
    EXPECT_TRUE(button->Interactable());

    // The second play starts from the resting 30 and not from the 300 where the first one ended;
    // 300 + 90 would read as 30 instead of 120. With a duration of 0 it is complete before the
    // call returns.
    animation->SetClockwise(false);
    animation->SetDuration(0);
    animation->PlayAnimation();
    EXPECT_NEAR(Angle(), 30 + 90, 1e-3);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ButtonAnimationTest, AnAutoAssignedAnimationPlaysOnClickAndDisablingResetsIt)
{
    ButtonAnimation* animation = Animated(ButtonAnimation::AnimationTypes::Rotate, true);
    animation->GetSceneObject()->SetActive(true);
    // The click itself has to start the animation, which shows that the component has attached
    // itself to the button.
    button->OnClick().Invoke();
    Frames(1, 0.125);
    // Only some movement is required here; the exact course of a turn is checked in the test
    // before.
    EXPECT_GT(std::abs(Angle() - 30), 1);
    EXPECT_FALSE(button->Interactable());

    animation->SetEnabled(false);
    EXPECT_NEAR(Angle(), 30, 1e-3);
    EXPECT_TRUE(button->Interactable());
    // One more frame shows that the turn was ended and not merely paused at its starting angle.
    Frames(1, 0.125);
    EXPECT_NEAR(Angle(), 30, 1e-3);
}

// A play that starts takes the button's interactable flag away at once, so a flag still set right
// after the call means nothing began.
TEST_F(ButtonAnimationTest, WithoutTargetOrWhileInactiveNothingPlays)
{
    ButtonAnimation* animation = Animated(ButtonAnimation::AnimationTypes::Expand);
    animation->PlayAnimation();
    EXPECT_TRUE(button->Interactable());
    animation->GetSceneObject()->SetActive(true);
    animation->SetTarget(nullptr);
    animation->PlayAnimation();
    EXPECT_TRUE(button->Interactable());
}

// Values out of range are moved to the nearest limit instead of being refused: 5 to 2 seconds, -1
// to 0, 720 to 360 degrees.
TEST_F(ButtonAnimationTest, TheSettingsAreClamped)
{
    ButtonAnimation* animation = Animated(ButtonAnimation::AnimationTypes::Expand);
    animation->SetDuration(5);
    animation->SetSizeIncrease(-1);
    animation->SetRotationAngles(720);
    EXPECT_FLOAT_EQ(animation->Duration(), 2);
    EXPECT_FLOAT_EQ(animation->SizeIncrease(), 0);
    EXPECT_EQ(animation->RotationAngles(), 360);
}

/// Plays counted in physics steps of 1/30 s: a delay of 0.07 s is passed on the third step, and with the
/// remainder carried on every second step after it.
TEST_F(ButtonAnimationTest, TheAutomatedAnimationPlaysAfterItsDelayInPhysicsSteps)
{
    // Three steps make 0.1 s, past 0.07 with 0.03 left over. Two more give about 0.097, leaving
    // 0.027, and the next two about 0.093, so the plays fall on steps 3, 5 and 7.
    for (bool repeat : {true, false})
    {
        ButtonAnimation* animation = Animated(ButtonAnimation::AnimationTypes::Expand);
        // Seven steps last about 0.23 s, so a two-second animation cannot end within the loop and
        // release the button by itself.
        animation->SetDuration(2);
        auto* automated = animation->GetSceneObject()->AddComponent<AutomatedButtonAnimation>();
        StoredFields::SetField(automated, "_delay", 0.07f);
        StoredFields::SetField(automated, "_repeat", repeat);
        animation->GetSceneObject()->SetActive(true);
        std::vector<int> plays;
        for (int step = 1; step <= 7; ++step)
        {
            PhysicsSteps(1);
            if (!button->Interactable())
                plays.push_back(step);
            // A long animation gives the flag back only at its end: give it back here to see the next play.
            button->SetInteractable(true);
        }
        EXPECT_EQ(plays, repeat ? std::vector<int>({3, 5, 7}) : std::vector<int>({3})) << repeat;
        // Without repeat the component disables itself after its single play.
        EXPECT_EQ(automated->Enabled(), repeat);
        animation->GetSceneObject()->SetActive(false);
    }
}

} // namespace
