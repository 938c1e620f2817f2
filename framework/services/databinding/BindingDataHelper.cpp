/*
 * Creates string bindings on the "text" member of UI widgets, optionally refreshed when the user
 * ends an edit.
 */
#include "framework/services/databinding/BindingDataHelper.h"

namespace Zemu::DataBinding
{

std::shared_ptr<BindingData<Engine::RichTextLabel, std::string>>
BindingDataHelper::CreateForLabelText(Engine::RichTextLabel& label)
{
    return std::make_shared<BindingData<Engine::RichTextLabel, std::string>>(label, std::string("text"));
}

std::shared_ptr<BindingData<Engine::InputField, std::string>>
BindingDataHelper::CreateForInputFieldText(Engine::InputField& inputField, bool autoUpdate)
{
    auto binding =
        std::make_shared<BindingData<Engine::InputField, std::string>>(inputField, std::string("text"));
    // The listener holds a weak reference, so the widget does not keep the binding alive. Once the
    // last owner releases the binding, ending an edit does nothing.
    if (autoUpdate)
        inputField.OnEndEdit().AddListener(
            [weak = std::weak_ptr(binding)](const std::string&)
            {
                if (auto alive = weak.lock())
                    alive->Update();
            });
    return binding;
}

} // namespace Zemu::DataBinding
