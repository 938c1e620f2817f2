#pragma once

#include "framework/core/localization/LocalizedString.h"

#include "engine/base/Ref.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

#include <functional>
#include <string>

namespace Engine
{
class InputField;
class RichTextLabel;
} // namespace Engine

namespace Zemu::UI
{

namespace Animation
{
class UIAnimationController;
}

/// A rich-text input field with a localized placeholder, a localized feedback text shown while a condition
/// holds, and a focus animation: its controller's state "Selected" while the field has the focus and
/// "Unselected" after. The texts are read once, at creation.
class XFeedbackInputField : public Engine::Behaviour
{
public:
    static void Describe(Engine::TypeBuilder<XFeedbackInputField>& type);

    // Reading
    std::string InputText() const;
    void SetInputText(const std::string& text);
    int InputType() const;
    std::string FeedbackText() const;
    std::string PlaceholderText() const;
    Engine::Color FeedbackColor() const;
    void SetFeedbackColor(const Engine::Color& color);

    /// Shows the feedback label exactly while showFeedbackCondition is set and holds; the text itself is
    /// not inspected.
    void CheckFeedbackCondition(const std::string& input);
    void SetParts(Engine::InputField* field, Engine::RichTextLabel* feedback);
    void SetTexts(Localization::LocalizedString placeholder, Localization::LocalizedString feedback);

    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::RichTextLabel> feedbackMesh;
    Localization::LocalizedString placeholderString;
    Localization::LocalizedString feedbackString;
    std::function<bool()> showFeedbackCondition;

protected:
    void Awake() override;

private:
    Engine::RichTextLabel* Placeholder() const;

    Engine::Ref<Animation::UIAnimationController> m_animController;
};

} // namespace Zemu::UI
