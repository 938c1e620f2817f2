/*
 * Checks how XFeedbackInputField joins an input field to a feedback label and an animation
 * controller: it fills in the texts, shows the label while a condition holds, and changes state
 * with the focus. The fixture assembles everything on an inactive object. A test sets its
 * condition first and then calls Wake, so activation sees the finished setup.
 */
#include "framework/ui/controls/XFeedbackInputField.h"

#include "framework/ui/animation/UIAnimationController.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

#include "support/UiFixture.h"

#include <gtest/gtest.h>

using Zemu::UI::XFeedbackInputField;

namespace
{

/// A field with a rich-text placeholder, a feedback label and a controller with the two focus states.
class XFeedbackInputFieldTest : public Support::UiFixture
{
protected:
    XFeedbackInputFieldTest()
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Name");
        object->ReplaceTransform<Engine::RectTransform>();
        object->SetActive(false);
        field = object->AddComponent<Engine::InputField>();
        Engine::SceneObject* placeholderObject = Engine::SceneObject::Create("Placeholder", object);
        placeholderObject->ReplaceTransform<Engine::RectTransform>();
        field->SetPlaceholder(placeholderObject->AddComponent<Engine::RichTextLabel>());
        Engine::SceneObject* feedbackObject = Engine::SceneObject::Create("Feedback", object);
        feedbackObject->ReplaceTransform<Engine::RectTransform>();
        feedback = feedbackObject->AddComponent<Engine::RichTextLabel>();
        input = object->AddComponent<XFeedbackInputField>();
        // The controller isn't added explicitly: it is found on the object once
        // XFeedbackInputField has been added, so this lookup has to come after that.
        controller = object->GetComponent<Zemu::UI::Animation::UIAnimationController>();
        // The order matters to the focus test, which expects index 0 for Selected and 1 for
        // Unselected.
        controller->states.resize(2);
        controller->states[0].name = "Selected";
        controller->states[1].name = "Unselected";
        input->SetParts(field, feedback);
        input->SetTexts("Name_Placeholder", "Name_TooShort");
    }
    // To be called once per test, after any condition is set, since the label's first state is
    // decided on activation.
    void Wake()
    {
        input->GetSceneObject()->SetActive(true);
        Frames(1);
    }

    Engine::InputField* field = nullptr;
    Engine::RichTextLabel* feedback = nullptr;
    XFeedbackInputField* input = nullptr;
    Zemu::UI::Animation::UIAnimationController* controller = nullptr;
};

TEST_F(XFeedbackInputFieldTest, ShowsItsTextsAndNoFeedbackWithoutACondition)
{
    Wake();
    EXPECT_EQ(input->PlaceholderText(), input->placeholderString.ToString());
    EXPECT_EQ(input->FeedbackText(), input->feedbackString.ToString());
    EXPECT_FALSE(feedback->Enabled());
    // Two characters would count as too short in the next test, but with no condition the label
    // stays hidden.
    field->SetText("ab");
    EXPECT_FALSE(feedback->Enabled());
}

TEST_F(XFeedbackInputFieldTest, TheFeedbackFollowsTheConditionOnEveryChange)
{
    // Holds for fewer than three characters, so the still empty field shows the label on waking;
    // "abcd" hides it and "ab" brings it back.
    input->showFeedbackCondition = [this] { return field->Text().size() < 3; };
    Wake();
    EXPECT_TRUE(feedback->Enabled());
    field->SetText("abcd");
    EXPECT_FALSE(feedback->Enabled());
    field->SetText("ab");
    EXPECT_TRUE(feedback->Enabled());
    EXPECT_EQ(input->InputText(), "ab");
}

TEST_F(XFeedbackInputFieldTest, TheFocusSwitchesTheControllersState)
{
    Wake();
    // Calls the field's focus listeners directly, so the test needs no pointer or real focus.
    field->SelectListeners().Invoke("");
    EXPECT_EQ(controller->CurrentStateIndex(), 0);
    field->DeselectListeners().Invoke("");
    EXPECT_EQ(controller->CurrentStateIndex(), 1);
}

} // namespace
