/*
 * Checks the two halves of a text change: the old text fades and slides away, then the new text
 * arrives from the other side and settles at the resting place. The tests set a text on the
 * component, step game time and read the label's text, alpha and rect. Labels with fixed anchors
 * move by anchored position and stretched ones by their anchors.
 */
#include "framework/ui/animation/AnimatedText.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PlainTextLabel.h"
#include "engine/ui/RectTransform.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

using Zemu::UI::Animation::AnimatedText;

namespace
{

/// A label "Old" at the anchored position (10, 20), changing over the default 0.5 s.
class AnimatedTextTest : public Support::UiFixture
{
protected:
    AnimatedTextTest()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Label");
        rect = object->ReplaceTransform<Engine::RectTransform>();
        rect->SetAnchoredPosition({10, 20});
        label = object->AddComponent<Engine::PlainTextLabel>();
        label->SetText("Old");
        animated = object->AddComponent<AnimatedText>();
        // One frame lets the component start while the label is at rest, before a test changes the
        // text.
        Frames(1);
    }

    Engine::RectTransform* rect = nullptr;
    Engine::PlainTextLabel* label = nullptr;
    AnimatedText* animated = nullptr;
};

TEST_F(AnimatedTextTest, TheOldTextSlidesDownAndOutThenTheNewOneComesDownAndIn)
{
    animated->SetText("New");
    // The component reports the new text at once, while the label keeps the old one until the
    // halfway point at 0.25 s.
    EXPECT_EQ(animated->Text(), "New");
    GameSeconds(0.125);
    EXPECT_EQ(label->Text(), "Old");
    EXPECT_LT(label->GetColor().a, 1.0f);
    EXPECT_LT(rect->AnchoredPosition().y, 20.0f);
    // 0.275 s in total, just past the swap, so the new text is still above its resting place.
    GameSeconds(0.15);
    EXPECT_EQ(label->Text(), "New");
    EXPECT_GT(rect->AnchoredPosition().y, 20.0f);
    GameSeconds(0.3);
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(10, 20));
}

TEST_F(AnimatedTextTest, AStretchedLabelMovesByItsAnchors)
{
    auto* stretched = Engine::SceneObject::Create("Stretched");
    auto* stretchedRect = stretched->ReplaceTransform<Engine::RectTransform>();
    stretchedRect->SetAnchorMin({0, 0});
    stretchedRect->SetAnchorMax({1, 1});
    stretched->AddComponent<Engine::PlainTextLabel>()->SetText("A");
    auto* text = stretched->AddComponent<AnimatedText>();
    Frames(1);
    text->SetText("B");
    // Just after the new text came in, from half an anchor unit above.
    GameSeconds(0.25 + 1.0 / 60);
    EXPECT_NEAR(stretchedRect->AnchorMin().y, 0.5f, 0.05f);
    GameSeconds(0.3);
    EXPECT_EQ(stretchedRect->AnchorMin(), Engine::Vector2(0, 0));
    EXPECT_EQ(stretchedRect->AnchorMax(), Engine::Vector2(1, 1));
}

TEST_F(AnimatedTextTest, TheSameTextOrAnInactiveLabelChangesAtOnce)
{
    animated->SetText("Old");
    Frames(1);
    EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f);
    EXPECT_EQ(rect->AnchoredPosition(), Engine::Vector2(10, 20));

    animated->GetSceneObject()->SetActive(false);
    // No frame runs before the check, so the text must be written inside the call.
    animated->SetText("Hidden");
    EXPECT_EQ(label->Text(), "Hidden");
}

} // namespace
