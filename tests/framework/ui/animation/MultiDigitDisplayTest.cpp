/*
 * Checks how a display spreads a number over a fixed set of digit slots, shortens it when it does
 * not fit, and counts towards a new target in animated steps. Make builds a fresh canvas and
 * display for each scenario; ChangeTargetValue with true sets a value at once, while SetValue
 * animates and needs game time to pass. Slots are stored from the ones upwards, so Shown reads
 * them backwards to get the visible text.
 */
#include "framework/ui/animation/MultiDigitDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

using Zemu::UI::Animation::MultiDigitDisplay;

namespace
{

/// A display of 200 x 50 units under a canvas, with an inactive digit template of font size 40, set up
/// at the end of its first frame.
class MultiDigitDisplayTest : public Support::UiFixture
{
protected:
    void Make(int maxDigits, bool leadingZeros = false)
    {
        Engine::SceneObject* canvas = Engine::SceneObject::Create("Canvas");
        canvas->ReplaceTransform<Engine::RectTransform>();
        canvas->AddComponent<Engine::Canvas>();
        Engine::SceneObject* object = Engine::SceneObject::Create("Display", canvas);
        object->ReplaceTransform<Engine::RectTransform>()->SetSizeDelta({200, 50});
        // Kept inactive until the template, slot count and zero rule are in place, so the setup in
        // the first frame sees them all.
        object->SetActive(false);
        Engine::SceneObject* templateObject = Engine::SceneObject::Create("Digit", object);
        templateObject->ReplaceTransform<Engine::RectTransform>();
        auto* label = templateObject->AddComponent<Engine::RichTextLabel>();
        label->SetFontSize(40);
        templateObject->SetActive(false);
        display = object->AddComponent<MultiDigitDisplay>();
        display->SetTemplate(label);
        display->SetMaxDigits(maxDigits);
        display->SetShowLeadingZeros(leadingZeros);
        object->SetActive(true);
        Frames(1);
    }
    /// The slots from left to right, a hidden slot as '_'.
    std::string Shown() const
    {
        std::string text;
        const auto& digits = display->ActiveDigits();
        // Index 0 is the rightmost slot, hence the reverse walk: 123 in 4 slots is stored as 3, 2,
        // 1, hidden and reads "_123".
        for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
            text += digit->IsVisible() ? digit->Char() : '_';
        return text;
    }

    MultiDigitDisplay* display = nullptr;
};

TEST_F(MultiDigitDisplayTest, ShowsNumbersInItsSlotsSetAtOnceOrCounted)
{
    struct Case
    {
        int slots;
        bool leadingZeros;
        int value;
        std::string shown;
    };
    // Four slots shorten large values to thousands: 99999 rounds to "100k" and 123456789 stops at
    // "999k". Three slots keep the lowest digits instead, so 12345 reads "345".
    for (const Case& c :
         {Case{4, false, 12345, "_12k"}, Case{4, false, 99999, "100k"}, Case{4, false, 123, "_123"},
          Case{4, true, 123, "0123"}, Case{3, false, 12345, "345"}, Case{4, false, 123456789, "999k"}})
    {
        SCOPED_TRACE(std::to_string(c.value) + " in " + std::to_string(c.slots) + " slots");
        Make(c.slots, c.leadingZeros);
        display->ChangeTargetValue(c.value, true);
        EXPECT_EQ(Shown(), c.shown);
        // Back to zero first, so the same value is then reached by counting and must end in the
        // same text.
        display->ChangeTargetValue(0, true);
        display->SetValue(c.value);
        GameSeconds(2);
        EXPECT_EQ(display->DisplayedValue(), c.value);
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(MultiDigitDisplayTest, CountsInStepsOfTheSwapCyclesAndRestartsOnANewTarget)
{
    Make(4);
    display->SetValue(10);
    // The first step happens inside SetValue, before any frame. A third of the distance 10,
    // rounded up, is 4, so the count runs 4, 8, 10, with the last step cut short at the target.
    EXPECT_EQ(display->DisplayedValue(), 4);
    GameSeconds(0.25);
    EXPECT_EQ(display->DisplayedValue(), 8);
    GameSeconds(0.25);
    EXPECT_EQ(display->DisplayedValue(), 10);

    // From 10 towards 0 in steps of 4; then towards 20 from wherever it stands, in steps of 4 again.
    display->SetValue(0);
    EXPECT_EQ(display->DisplayedValue(), 6);
    display->SetValue(20);
    // The step is worked out anew from the value on display: 6 to 20 is 14, a third of it rounded
    // up is 5, and 6 + 5 = 11.
    EXPECT_EQ(display->DisplayedValue(), 11);
    GameSeconds(1);
    EXPECT_EQ(Shown(), "__20");
}

TEST_F(MultiDigitDisplayTest, UnchangedDigitsSwapOnlyWhenAsked)
{
    for (bool animateUnchanged : {true, false})
    {
        SCOPED_TRACE(animateUnchanged ? "animated" : "left alone");
        Make(4);
        display->SetAnimateUnchangedDigits(animateUnchanged);
        // A single cycle goes from 12 to 15 in one swap, so only the ones digit changes and the
        // tens digit shows the effect of the option.
        display->SetSwapCycles(1);
        display->ChangeTargetValue(12, true);
        display->SetValue(15);
        // Short enough to catch the swap midway, while a swapping digit is partly transparent.
        GameSeconds(0.1);
        const auto& digits = display->ActiveDigits();
        EXPECT_LT(digits[0].Alpha(), 1.0f);
        EXPECT_EQ(digits[1].Alpha() < 1.0f, animateUnchanged);
        GameSeconds(0.5);
        EXPECT_EQ(Shown(), "__15");
        EXPECT_FLOAT_EQ(digits[0].Alpha(), 1.0f);
        EXPECT_FLOAT_EQ(digits[0].Position(), 0.0f);
    }
}

TEST_F(MultiDigitDisplayTest, ADigitsPositionIsAMarginShift)
{
    Make(4);
    // A copy is enough here, since each check reads back through the same digit it wrote to.
    MultiDigitDisplay::Digit digit = display->ActiveDigits()[0];
    digit.SetPosition(12);
    EXPECT_FLOAT_EQ(digit.Position(), 12);
    digit.SetPosition(-7);
    EXPECT_FLOAT_EQ(digit.Position(), -7);
    digit.SetChar('x');
    // A character that is not a digit has no number and reads as -1.
    EXPECT_EQ(digit.IntValue(), -1);
    digit.SetIntValue(7);
    EXPECT_EQ(digit.IntValue(), 7);
}

} // namespace
