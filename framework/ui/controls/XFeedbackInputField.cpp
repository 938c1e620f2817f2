/*
 * Connects an input field to a feedback label and an animation controller. Awake does the wiring:
 * it evaluates the feedback condition, subscribes to text and focus changes, and writes the
 * localized texts. Parts and texts therefore have to be set before Awake. The accessors accept
 * missing parts and return empty or default values for them.
 */
#include "framework/ui/controls/XFeedbackInputField.h"

#include "framework/ui/animation/UIAnimationController.h"

#include "engine/reflection/FieldCodec.h"
#include "engine/reflection/TypeInfo.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"

namespace Zemu::UI
{

void XFeedbackInputField::Describe(Engine::TypeBuilder<XFeedbackInputField>& type)
{
    type.Base<Engine::Behaviour>()
        .Requires<Animation::UIAnimationController>()
        .DisallowMultiple()
        .Field("inputField", &XFeedbackInputField::inputField, {}, Engine::FieldAccess::Public)
        .Field("feedbackMesh", &XFeedbackInputField::feedbackMesh, {}, Engine::FieldAccess::Public)
        .Field("placeholderString", &XFeedbackInputField::placeholderString, {}, Engine::FieldAccess::Public)
        .Field("feedbackString", &XFeedbackInputField::feedbackString, {}, Engine::FieldAccess::Public)
        .Field("_animController", &XFeedbackInputField::m_animController);
}

std::string XFeedbackInputField::InputText() const
{
    return inputField ? inputField->Text() : std::string();
}

void XFeedbackInputField::SetInputText(const std::string& text)
{
    if (inputField)
        inputField->SetText(text);
}

int XFeedbackInputField::InputType() const
{
    // Without a field the result is 0, the same number as the content type whose value is 0.
    return inputField ? static_cast<int>(inputField->GetContentType()) : 0;
}

std::string XFeedbackInputField::FeedbackText() const
{
    return feedbackMesh ? feedbackMesh->Text() : std::string();
}

std::string XFeedbackInputField::PlaceholderText() const
{
    Engine::RichTextLabel* placeholder = Placeholder();
    return placeholder ? placeholder->Text() : std::string();
}

Engine::Color XFeedbackInputField::FeedbackColor() const
{
    return feedbackMesh ? feedbackMesh->GetColor() : Engine::Color();
}

void XFeedbackInputField::SetFeedbackColor(const Engine::Color& color)
{
    if (feedbackMesh)
        feedbackMesh->SetColor(color);
}

void XFeedbackInputField::CheckFeedbackCondition(const std::string& input)
{
    (void)input;
    // The function is tested before the call, because calling an empty std::function throws. The
    // condition is evaluated only when this method runs, so a change in it shows after the next
    // edit or explicit call.
    if (feedbackMesh)
        feedbackMesh->SetEnabled(showFeedbackCondition && showFeedbackCondition());
}

void XFeedbackInputField::SetParts(Engine::InputField* field, Engine::RichTextLabel* feedback)
{
    // Stores the references without subscribing; the listeners are attached in Awake.
    inputField = field;
    feedbackMesh = feedback;
}

void XFeedbackInputField::SetTexts(Localization::LocalizedString placeholder,
                                   Localization::LocalizedString feedback)
{
    placeholderString = std::move(placeholder);
    feedbackString = std::move(feedback);
}

void XFeedbackInputField::Awake()
{
    // A controller assigned beforehand is kept; otherwise the one on the same object is used.
    if (!m_animController)
        m_animController = GetComponent<Animation::UIAnimationController>();
    // Sets the label's visibility before the first edit, since the listener below reacts to
    // changes.
    CheckFeedbackCondition(InputText());
    if (inputField)
    {
        inputField->OnValueChanged().AddListener([this](const std::string& text)
                                                 { CheckFeedbackCondition(text); });
        auto focus = [this](const char* state)
        {
            // Capturing the bare pointer is sound because both states are string literals, which
            // live as long as the program. The controller is tested on each call, not when the
            // listener is added.
            return [this, state](const std::string&)
            {
                if (m_animController)
                    m_animController->SwitchState(state, false);
            };
        };
        inputField->SelectListeners().AddListener(focus("Selected"));
        inputField->DeselectListeners().AddListener(focus("Unselected"));
    }
    if (Engine::RichTextLabel* placeholder = Placeholder())
        placeholder->SetText(placeholderString.ToString());
    if (feedbackMesh)
        feedbackMesh->SetText(feedbackString.ToString());
}

Engine::RichTextLabel* XFeedbackInputField::Placeholder() const
{
    // The cast yields null for a missing placeholder or one of another type, and the callers then
    // leave the text alone or return an empty string.
    return inputField ? dynamic_cast<Engine::RichTextLabel*>(inputField->Placeholder()) : nullptr;
}

} // namespace Zemu::UI
