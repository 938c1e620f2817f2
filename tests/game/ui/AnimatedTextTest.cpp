/*
 * Checks how a label swaps its text with a slide and a fade, and when the swap skips the
 * animation. The fixture places a label showing "3" at position (10, 20); a test sets a new text,
 * steps the clock and reads text, alpha and position back from the label and its rectangle. Tests
 * that stop or bypass a change also check that the rectangle is back at y 20, since a leftover
 * offset would move the label for good.
 */
#include "game/ui/AnimatedText.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include "support/GameFixture.h"
#include "support/StoredFields.h"

#include <gtest/gtest.h>

namespace
{

using namespace Engine;
using Brindlet::UI::AnimatedText;

/// A label with an animated text of the default half-second change, stepped in frames of an eighth of a
/// second so that each phase is read at its middle and its end.
class AnimatedTextTest : public Support::GameFixture
{
protected:
    // A power of two, so frame times add up without rounding and each phase ends exactly on a
    // frame.
    static constexpr double EIGHTH = 0.125;

    void SetUp() override
    {
        SceneObject* object = SceneObject::Create("Moves");
        rect = object->ReplaceTransform<RectTransform>();
        rect->SetAnchoredPosition({10, 20});
        label = object->AddComponent<RichTextLabel>();
        label->SetText("3");
        text = object->AddComponent<AnimatedText>();
        Frames(1, EIGHTH);
    }
    float LabelAlpha() const { return label->GetColor().a; }

    RectTransform* rect = nullptr;
    RichTextLabel* label = nullptr;
    AnimatedText* text = nullptr;
};

TEST_F(AnimatedTextTest, TheOldTextSlidesDownAndFadesThenTheNewSlidesInFromAbove)
{
    text->SetText("4");
    // The samples lie at 0.125, 0.25, 0.375 and 0.5 s. From y 20 the old text is at 20 - 50 = -30
    // after one frame. At 0.25 s it would be at -80, but the swap falls in that same frame, so the
    // new text is already seen at 20 + 100 = 120, and comes down through 70 to 20.
    struct Sample
    {
        const char* shown;
        float alpha;
        float y;
    };
    // Half a change each way: smoothstep at the middle is 0.5, the position range 100 units.
    for (const Sample& sample :
         {Sample{"3", 0.5f, -30}, Sample{"4", 0, 120}, Sample{"4", 0.5f, 70}, Sample{"4", 1, 20}})
    {
        Frames(1, EIGHTH);
        EXPECT_EQ(label->Text(), sample.shown);
        EXPECT_FLOAT_EQ(LabelAlpha(), sample.alpha);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, sample.y);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 10);
    }
    EXPECT_EQ(text->Text(), "4");
}

// The anchors span 0.75 - 0.25 = 0.5, which is the slide's range in place of the 100 units.
// Halfway through the first phase both have moved by 0.5 * 0.5 = 0.25; moving them together keeps
// the height.
TEST_F(AnimatedTextTest, AnchorsThatSetTheHeightMoveByTheAnchorRange)
{
    SceneObject* object = SceneObject::Create("Stretched");
    auto* stretched = object->ReplaceTransform<RectTransform>();
    stretched->SetAnchorMin({0, 0.25f});
    stretched->SetAnchorMax({1, 0.75f});
    object->AddComponent<RichTextLabel>()->SetText("a");
    auto* animated = object->AddComponent<AnimatedText>();
    animated->SetText("b");
    Frames(1, EIGHTH);
    EXPECT_FLOAT_EQ(stretched->AnchorMin().y, 0.25f - 0.25f);
    EXPECT_FLOAT_EQ(stretched->AnchorMax().y, 0.75f - 0.25f);
    EXPECT_FLOAT_EQ(stretched->AnchorMin().x, 0);
}

// Had setting "3" again started a change, one frame would show alpha 0.5 and y -30. The inactive
// label is checked without running a frame: it must not wait for an animation.
TEST_F(AnimatedTextTest, TheShownTextChangesNothingAndAnInactiveLabelTakesANewOneAtOnce)
{
    text->SetText("3");
    Frames(1, EIGHTH);
    EXPECT_FLOAT_EQ(LabelAlpha(), 1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);

    text->GetSceneObject()->SetActive(false);
    text->SetText("5");
    EXPECT_EQ(label->Text(), "5");
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);
}

TEST_F(AnimatedTextTest, DisablingEndsAChangeAtOnceAndAZeroDurationSwapsAtOnce)
{
    text->SetText("4");
    Frames(1, EIGHTH);
    // Disabled at y -30 and half faded, with "3" still shown: the change jumps to its end state,
    // and the two frames that follow show that nothing of it runs on.
    text->SetEnabled(false);
    EXPECT_EQ(label->Text(), "4");
    EXPECT_FLOAT_EQ(LabelAlpha(), 1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);
    Frames(2, EIGHTH);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);

    // Enabled again first, so that the immediate swap comes from the zero duration and not from
    // the disabled state.
    text->SetEnabled(true);
    StoredFields::SetField(text, "_changeDuration", 0.0f);
    text->SetText("5");
    EXPECT_EQ(label->Text(), "5");
    EXPECT_FLOAT_EQ(LabelAlpha(), 1);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 20);
}

} // namespace
