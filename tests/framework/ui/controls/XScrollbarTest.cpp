/*
 * Checks the two buttons that move a scrollbar: when they are blocked and how a held one repeats.
 * The component listens to the engine scrollbar on its own object, so setting a value there
 * updates the buttons, while holding a button writes the value back. Value 1 is the upper end and
 * 0 the lower.
 */
#include "framework/ui/controls/XScrollbar.h"

#include "framework/ui/controls/ButtonFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

#include <gtest/gtest.h>

using Zemu::UI::XScrollbar;

namespace
{

/// A scrollbar with a handle of a fifth of its length at value 0.5, and an up and a down button.
class XScrollbarTest : public UiTests::ButtonFixture
{
protected:
    XScrollbarTest()
    {
        up = MakeButton("Up");
        // Placed below the up button, so a press on CENTRE reaches only that one.
        down = MakeButton("Down", false, {0, -120});
        Engine::SceneObject* object = UiObject("Bar", nullptr);
        object->SetActive(false);
        scrollbar = object->AddComponent<Engine::Scrollbar>();
        scrollbar->SetSize(0.2f);
        scrollbar->SetValue(0.5f);
        bar = object->AddComponent<XScrollbar>();
        bar->SetButtons(up, down);
        object->SetActive(true);
        Frames(1);
    }

    XButton* up = nullptr;
    XButton* down = nullptr;
    Engine::Scrollbar* scrollbar = nullptr;
    XScrollbar* bar = nullptr;
};

TEST_F(XScrollbarTest, ButtonsAreBlockedAtTheirEndsAndBothWhenTheContentFits)
{
    EXPECT_FALSE(up->IsBlocked());
    EXPECT_FALSE(down->IsBlocked());
    scrollbar->SetValue(1);
    EXPECT_TRUE(up->IsBlocked());
    EXPECT_FALSE(down->IsBlocked());
    scrollbar->SetValue(0);
    EXPECT_TRUE(down->IsBlocked());
    // At size 1 the handle fills the bar and there is nothing to scroll, so both buttons are
    // blocked even at 0.5, where neither end is reached.
    scrollbar->SetSize(1);
    scrollbar->SetValue(0.5f);
    EXPECT_TRUE(up->IsBlocked());
    EXPECT_TRUE(down->IsBlocked());
}

TEST_F(XScrollbarTest, AHeldButtonScrollsAtOnceThenAfterTheInitialDelayThenAtTheRepeatDelay)
{
    // A step is five handle lengths per second: 5 * 0.2 = 1, times the duration of one physics
    // step.
    float speed = 5 * 0.2f * Engine::Time::FixedDeltaTime();
    EXPECT_FLOAT_EQ(bar->ScrollSpeed(), speed);
    PressAndHold(CENTRE, 60);
    ASSERT_TRUE(up->IsPressed());
    PhysicsSteps(1);
    EXPECT_NEAR(scrollbar->Value(), 0.5f + speed, 1e-5f);
    // Nothing more until 0.3 s have passed since the first step, then one step every 0.1 s.
    GameSeconds(0.25);
    EXPECT_NEAR(scrollbar->Value(), 0.5f + speed, 1e-5f);
    // 0.35 s have now passed, beyond the delay of 0.3 s, which gives the second step; at 0.45 s
    // the repeat due at 0.4 s has given the third.
    GameSeconds(0.1);
    EXPECT_NEAR(scrollbar->Value(), 0.5f + 2 * speed, 1e-5f);
    GameSeconds(0.1);
    EXPECT_NEAR(scrollbar->Value(), 0.5f + 3 * speed, 1e-5f);
}

} // namespace
