/*
 * Checks the UI controls from the outside: a test builds a control under an overlay canvas, queues
 * scripted pointer, key or text input, runs frames, then reads the control's state, its driven
 * rectangles and the values its listeners heard. Queued input has no effect until Frames runs the
 * frames it was scheduled for, so every step goes in the order queue, run, expect. Setters called
 * directly are mostly checked without a frame in between. The input field tests extend the same
 * fixture with a wired field and lists of the events it raises.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include "engine/input/InputSystem.h"
#include "engine/reflection/BoxedValue.h"
#include "engine/reflection/TypeInfo.h"

#include "support/EngineFixture.h"
#include "support/EngineMatchers.h"
#include "support/UiRects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Engine;

/// An overlay canvas over the fixture's 640 x 360 frame at scale 1.
class ControlsTest : public Support::EngineFixture
{
protected:
    ControlsTest()
    {
        root = SceneObject::Create("Canvas");
        root->ReplaceTransform<RectTransform>();
        root->AddComponent<Canvas>();
    }
    // Without a parent the rectangle goes under the canvas root. At scale 1 the coordinates are
    // screen pixels counted from the lower left, so a control placed at (100, 100) with size 100 x
    // 50 has its centre at (150, 125), where the tests point.
    RectTransform* Place(const char* name, float x, float y, float width, float height,
                         SceneObject* parent = nullptr)
    {
        return Support::PlaceRect(name, parent ? parent : root, x, y, width, height);
    }
    static RectTransform* Stretched(const char* name, SceneObject* parent, float inset = 0)
    {
        return Support::StretchRect(name, parent, inset);
    }
    // Runs three frames so that both the press and the release have been handled when it returns.
    void Click(Vector2 at)
    {
        Script().Click(at, 0, ScriptedInput::NextFrame());
        Frames(3);
    }
    // Both events are queued before any frame runs, so the key goes down in the first of the two
    // frames and is up again in the second. Consecutive calls therefore count as separate key
    // presses.
    void Press(KeyCode key)
    {
        Script().PressKey(key, ScriptedInput::NextFrame());
        Script().ReleaseKey(key, ScriptedInput::NextFrame() + 1);
        Frames(2);
    }
    // One call delivers its whole text in a single frame, which matters to tests that count change
    // events.
    void Type(std::string text)
    {
        Script().TypeText(std::move(text), ScriptedInput::NextFrame());
        Frames(1);
    }

    SceneObject* root = nullptr;
};

TEST_F(ControlsTest, SelectablesTintTheirGraphicForEachState)
{
    RectTransform* rect = Place("Button", 100, 100, 100, 50);
    auto* image = rect->GetSceneObject()->AddComponent<Image>();
    auto* button = rect->GetSceneObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.highlightedColor = Color::Green();
    colors.pressedColor = Color::Red();
    colors.selectedColor = Color::Blue();
    colors.disabledColor = Color::Black();
    // Without a fade the tint reaches its target in the frame of the state change, so exact
    // colours can be compared.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    Frames(1);
    EXPECT_EQ(image->TintColor(), Color::White());
    Script().MoveMouse({150, 125}, ScriptedInput::NextFrame());
    Frames(1);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Highlighted);
    EXPECT_EQ(image->TintColor(), Color::Green());
    // The press is held for three frames. Two frames in, the button is still down and shows the
    // pressed colour; the three frames after that include the release.
    Script().Click({150, 125}, 0, ScriptedInput::NextFrame(), 3);
    Frames(2);
    EXPECT_EQ(image->TintColor(), Color::Red());
    Frames(3);
    // The pointer still rests on the button, so this also shows that the selected state wins over
    // the highlighted one.
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(image->TintColor(), Color::Blue());
    // No frame runs before the checks: a group that stops being interactable must disable its
    // controls at once.
    rect->GetSceneObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
    EXPECT_EQ(button->CurrentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(image->TintColor(), Color::Black());
}

TEST_F(ControlsTest, TogglesFlipOnClicksAndShowTheirGraphicWhileOn)
{
    RectTransform* rect = Place("Toggle", 0, 0, 40, 40);
    rect->GetSceneObject()->AddComponent<Image>();
    auto* toggle = rect->GetSceneObject()->AddComponent<Toggle>();
    auto* check = Stretched("Check", rect->GetSceneObject(), 5)->GetSceneObject()->AddComponent<Image>();
    // The check graphic covers the toggle's centre, where the clicks land. Taking it out of
    // raycasts leaves the toggle's own image to receive them.
    check->SetRaycastTarget(false);
    toggle->SetGraphic(check);
    std::vector<bool> heard;
    toggle->OnValueChanged().AddListener([&](bool on) { heard.push_back(on); });
    Frames(1);
    Click({20, 20});
    // A new toggle starts on, so the first click turns it off.
    EXPECT_FALSE(toggle->IsOn());
    // The value flips with the click, but the graphic fades out, so its alpha is read only after
    // the fade has had time to finish.
    Frames(10);
    EXPECT_EQ(check->TintColor().a, 0);
    Click({20, 20});
    // This third change is silent: the listener has heard only the two clicks, off and then on.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, SlidersFollowThePointerAndDriveTheirFillAndHandle)
{
    RectTransform* track = Place("Track", 100, 100, 200, 20);
    track->GetSceneObject()->AddComponent<Image>();
    auto* slider = track->GetSceneObject()->AddComponent<Slider>();
    RectTransform* fill = Stretched("Fill", track->GetSceneObject());
    RectTransform* handle = Stretched("Handle", track->GetSceneObject());
    // The slider drives the handle's anchors to a single point along the track, so the 20 becomes
    // the handle's full width, while its height still follows the track.
    handle->SetSizeDelta({20, 0});
    handle->GetSceneObject()->AddComponent<Image>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    std::vector<float> heard;
    slider->OnValueChanged().AddListener([&](float value) { heard.push_back(value); });
    Frames(1);
    Click({150, 110});
    // The track runs from x = 100 to 300, so a press at 150 lies at (150 - 100) / 200 = 0.25 of
    // it, which is 2.5 on a scale of 0 to 10. The fill's right edge and the handle are anchored at
    // the same 0.25.
    EXPECT_NEAR(slider->Value(), 2.5f, 0.01f);
    EXPECT_THAT(fill->AnchorMax(), IsNear(Vector2(0.25f, 1)));
    EXPECT_THAT(handle->AnchorMin(), IsNear(Vector2(0.25f, 0)));
    // The slider claims the fill's anchors and nothing else, so the fill's other transform
    // properties stay free to be set.
    EXPECT_EQ(fill->DrivenPropertiesBy(slider), DrivenTransformProperties::Anchors);

    // Taken by its handle (at 150), it follows the pointer by the same offset.
    Script().Drag({155, 110}, {255, 110}, ScriptedInput::NextFrame(), 4);
    Frames(6);
    // The press at 155 is 5 pixels right of the handle's centre. Released at 255, the centre is at
    // 250, and (250 - 100) / 200 of 10 is 7.5.
    EXPECT_NEAR(slider->Value(), 7.5f, 0.01f);
    slider->SetWholeNumbers(true);
    // Switching to whole numbers rounds the present value straight away, and the listener hears
    // the 8 as a change.
    EXPECT_EQ(slider->Value(), 8);
    slider->SetDirection(Slider::Direction::RightToLeft);
    // Running right to left, the fill grows from the right edge, so its left anchor is 1 - 8 / 10
    // = 0.2.
    EXPECT_THAT(fill->AnchorMin(), IsNear(Vector2(0.2f, 0)));
    EXPECT_EQ(heard.back(), 8);
    // A value beyond the range is clamped to the maximum of 10.
    slider->SetValue(99);
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(ControlsTest, ScrollbarsPlaceTheirHandleBySizeAndValueAndSnapToSteps)
{
    RectTransform* bar = Place("Bar", 0, 0, 20, 200);
    bar->GetSceneObject()->AddComponent<Image>();
    auto* scrollbar = bar->GetSceneObject()->AddComponent<Scrollbar>();
    RectTransform* handle = Stretched("Handle", bar->GetSceneObject());
    handle->GetSceneObject()->AddComponent<Image>();
    scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
    scrollbar->SetHandleRect(handle);
    scrollbar->SetSize(0.25f);
    scrollbar->SetValue(1);
    // A size of 0.25 gives the handle a quarter of the bar, and the value moves it through the
    // other three quarters. At value 1 it therefore spans 0.75 to 1.
    EXPECT_THAT(handle->AnchorMin(), IsNear(Vector2(0, 0.75f)));
    EXPECT_THAT(handle->AnchorMax(), IsNear(Vector2(1, 1)));
    Frames(1);
    // A press below the handle centres it there.
    Click({10, 50});
    // The handle is 50 of the bar's 200 pixels high. Centred on y = 50 it starts at 25, and 25 of
    // the 150 pixels it can travel is 1/6.
    EXPECT_NEAR(scrollbar->Value(), 1.0f / 6, 1e-3f);
    // Three steps allow the values 0, 0.5 and 1. The present 1/6 snaps to 0 at once, and 0.7 below
    // snaps to 0.5.
    scrollbar->SetNumberOfSteps(3);
    EXPECT_EQ(scrollbar->Value(), 0);
    scrollbar->SetValue(0.7f);
    EXPECT_EQ(scrollbar->Value(), 0.5f);
}

TEST_F(ControlsTest, ScrollViewsDragCoastSpringBackAndShowOnTheirScrollbar)
{
    RectTransform* view = Place("View", 100, 50, 200, 200);
    view->GetSceneObject()->AddComponent<Image>();
    auto* scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
    // Content 600 high hanging from the view's top edge.
    auto* content = SceneObject::Create("Content", view->GetSceneObject())->ReplaceTransform<RectTransform>();
    // Anchored to the top edge with its pivot at its own top, the content has y = 0 when scrolled
    // to the top, and y grows as it moves up. With 600 pixels of content in a view of 200, the far
    // end is y = 400.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 600});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    RectTransform* bar = Place("Bar", 300, 50, 20, 200);
    auto* scrollbar = bar->GetSceneObject()->AddComponent<Scrollbar>();
    scrollbar->SetHandleRect(Stretched("Handle", bar->GetSceneObject()));
    scrollbar->SetDirection(Scrollbar::Direction::BottomToTop);
    scroll->SetVerticalScrollbar(scrollbar);
    Frames(2);
    // A normalized position of 1 is the top, and the bottom-to-top scrollbar shows the same value.
    // Its size is the visible share of the content, 200 / 600.
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-3f);
    EXPECT_NEAR(scrollbar->Size(), 1.0f / 3, 1e-3f);
    EXPECT_NEAR(scrollbar->Value(), 1, 1e-3f);

    // Dragged up by 100 (past the threshold of 10), it moves the content along and coasts on.
    Script().Drag({200, 100}, {200, 200}, ScriptedInput::NextFrame(), 5);
    Frames(6);
    float released = content->AnchoredPosition().y;
    // The bound lies below the full 100 because movement made before the drag begins need not
    // reach the content.
    EXPECT_GE(released, 79);
    Frames(10);
    EXPECT_GT(content->AnchoredPosition().y, released);
    // At 79 or more of the 400 pixels the scrollbar value is about 0.8 or less, well under this
    // bound.
    EXPECT_LT(scrollbar->Value(), 0.9f);
    GameSeconds(5);
    EXPECT_EQ(scroll->Velocity(), Vector2::Zero());

    // Pulled past the top it springs back.
    content->SetAnchoredPosition({0, -50});
    GameSeconds(1);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.5f);

    // The scrollbar sets the position; clamped views stop at their edge.
    scrollbar->SetValue(0);
    // Value 0 is the bottom, 600 - 200 = 400. The scrollbar moves the content directly, without a
    // frame in between.
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 0.01f);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    // The content is already at its end, so scrolling further down must leave it there.
    Script().Scroll({0, -30}, ScriptedInput::NextFrame());
    Frames(2);
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 0.01f);
}

// Builds an empty, unfocused field whose centre is (250, 120), with a label for its text and a
// placeholder, and runs one frame so that tests start from a settled control.
class InputFieldTest : public ControlsTest
{
protected:
    InputFieldTest()
    {
        RectTransform* rect = Place("Field", 100, 100, 300, 40);
        rect->GetSceneObject()->AddComponent<Image>();
        field = rect->GetSceneObject()->AddComponent<InputField>();
        label = Stretched("Text", rect->GetSceneObject(), 4)->GetSceneObject()->AddComponent<RichTextLabel>();
        label->SetFontSize(20);
        label->SetEnableWordWrapping(false);
        // The label lies over the field, so it is kept out of raycasts to let presses reach the
        // field's own image.
        label->SetRaycastTarget(false);
        placeholder = Stretched("Placeholder", rect->GetSceneObject(), 4)
                          ->GetSceneObject()
                          ->AddComponent<RichTextLabel>();
        placeholder->SetText("Name...");
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        field->OnValueChanged().AddListener([this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit().AddListener([this](const std::string& text) { ended.push_back(text); });
        field->SubmitListeners().AddListener([this](const std::string& text) { submitted.push_back(text); });
        Frames(1);
    }

    InputField* field = nullptr;
    RichTextLabel* label = nullptr;
    RichTextLabel* placeholder = nullptr;
    // Each list keeps the texts in the order they were heard. Ending an edit and submitting are
    // separate events: Return raises both, Escape only the first.
    std::vector<std::string> changes, ended, submitted;
};

TEST_F(InputFieldTest, TypingEditsAtTheCaretAndReturnSubmits)
{
    EXPECT_TRUE(placeholder->Enabled());
    Click({250, 120});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(InputSystem::Current().TextInputActive());
    Type("Bri");
    Type("ndlet");
    EXPECT_EQ(field->Text(), "Brindlet");
    EXPECT_EQ(label->Text(), "Brindlet");
    EXPECT_FALSE(placeholder->Enabled());
    // The caret steps from 8 back to 7, between the last "e" and "t", so Backspace removes the "e"
    // and leaves the caret at 6.
    Press(KeyCode::LeftArrow);
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->Text(), "Brindlt");
    EXPECT_EQ(field->CaretPosition(), 6);
    Press(KeyCode::Home);
    Type("\xC3\x9C");
    // The two escaped bytes are one UTF-8 character, inserted at the start. The literal is split
    // because "B" is a hex digit and would otherwise be read as part of the escape before it.
    EXPECT_EQ(field->Text(), "\xC3\x9C"
                             "Brindlt");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(InputSystem::Current().TextInputActive());
    EXPECT_EQ(submitted, (std::vector<std::string>{"\xC3\x9C"
                                                   "Brindlt"}));
    EXPECT_EQ(ended, submitted);
    // One change a frame of typing or editing.
    EXPECT_EQ(changes.size(), 4u);
}

TEST_F(InputFieldTest, ContentTypesAndTheLimitFilterWhatIsTyped)
{
    struct Case
    {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    };
    // Characters that do not fit are dropped one by one and the rest kept. An integer takes a
    // minus only at the front, so "-12a-3" loses the letter and the second minus; a decimal takes
    // only its first point.
    for (const Case& c : {Case{InputField::ContentType::IntegerNumber, "-12a-3", "-123"},
                          Case{InputField::ContentType::DecimalNumber, "1.5.2", "1.52"},
                          Case{InputField::ContentType::Pin, "12 34", "1234"},
                          Case{InputField::ContentType::Alphanumeric, "ab_c 1", "abc1"}})
    {
        // The cases share one field, so each starts from an empty text and a new edit.
        field->SetText("");
        field->SetContentType(c.type);
        field->ActivateInputField();
        Type(c.typed);
        EXPECT_EQ(field->Text(), c.kept) << EnumInfo::ToString(c.type);
        field->DeactivateInputField();
    }
    field->SetContentType(InputField::ContentType::Password);
    field->SetCharacterLimit(4);
    // The limit also cuts text set from code. The field keeps the real characters, while the label
    // gets one mask character for each.
    field->SetText("secret");
    EXPECT_EQ(field->Text(), "secr");
    EXPECT_EQ(label->Text(), "****");
}

TEST_F(InputFieldTest, ATextWrittenIntoTheStoredFieldShowsAtTheNextFrameWithinTheLimit)
{
    field->SetCharacterLimit(5);
    field->MoveCaret(0);
    // Writing through reflection bypasses SetText, so the limit and the label catch up only in the
    // next frame. No change event is raised for it.
    ASSERT_TRUE(
        TypeInfo::Of<InputField>().Field("text")->SetValue(field, BoxedValue(std::string("Brindlet"))));
    Frames(1);
    EXPECT_EQ(field->Text(), "Brind");
    EXPECT_EQ(label->Text(), "Brind");
    EXPECT_FALSE(placeholder->Enabled());
    EXPECT_TRUE(changes.empty());
}

TEST_F(InputFieldTest, SelectingReplacesAndEscapeRestoresTheTextTheEditBeganWith)
{
    // Set before the field gains focus, this is the text that Escape must bring back.
    field->SetText("Level");
    Click({250, 120});
    // Both keys go down in the same frame and stay down, so A arrives as a shortcut and not as
    // text.
    Script().PressKey(KeyCode::LeftControl, ScriptedInput::NextFrame());
    Script().PressKey(KeyCode::A, ScriptedInput::NextFrame());
    Frames(2);
    EXPECT_EQ(field->SelectionAnchorPosition(), 0);
    EXPECT_EQ(field->CaretPosition(), 5);
    // There is one rectangle for each selected letter.
    EXPECT_EQ(field->SelectionRects().size(), 5u);
    Script().ReleaseKey(KeyCode::LeftControl, ScriptedInput::NextFrame());
    Script().ReleaseKey(KeyCode::A, ScriptedInput::NextFrame());
    Frames(1);
    Type("Part");
    EXPECT_EQ(field->Text(), "Part");
    // Escape ends the edit as well: listeners hear the restored text, and nothing is submitted.
    Press(KeyCode::Escape);
    EXPECT_EQ(field->Text(), "Level");
    EXPECT_EQ(ended, (std::vector<std::string>{"Level"}));
    EXPECT_TRUE(submitted.empty());
}

TEST_F(InputFieldTest, APressPlacesTheCaretAndItBlinks)
{
    field->SetText("abcdef");
    Frames(1);
    const std::vector<TextLayout::Character>& characters = label->Layout().Characters();
    // The fourth character is indexed below, so a shorter layout has to stop the test here.
    ASSERT_EQ(characters.size(), 6u);
    // Between the third and the fourth letter, in screen pixels (the label's centre is the field's).
    float between = 100 + 150 + characters[3].x;
    // One pixel past the fourth letter's left edge is still in its nearer half, so the caret goes
    // before that letter, at position 3.
    Click({between + 1, 120});
    EXPECT_EQ(field->CaretPosition(), 3);
    std::vector<bool> shown;
    // Sampling 60 frames and asking only for both states at least once keeps the test independent
    // of the exact blink rate. A hidden caret has no rectangle.
    for (int frame = 0; frame < 60; ++frame)
    {
        Frames(1);
        shown.push_back(field->CaretRect().has_value());
    }
    EXPECT_NE(std::count(shown.begin(), shown.end(), true), 0);
    EXPECT_NE(std::count(shown.begin(), shown.end(), false), 0);
}

} // namespace
