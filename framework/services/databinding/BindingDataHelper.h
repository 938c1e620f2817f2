#pragma once

#include "framework/services/databinding/BindingData.h"

#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"

#include <memory>
#include <string>

namespace Zemu::DataBinding
{

/// Bindings for the texts of UI widgets.
struct BindingDataHelper
{
    /// A text binding on the label's "text".
    static std::shared_ptr<BindingData<Engine::RichTextLabel, std::string>>
    CreateForLabelText(Engine::RichTextLabel& label);
    /// A text binding on the input field's "text"; with autoUpdate, ending an edit calls Update() on it.
    static std::shared_ptr<BindingData<Engine::InputField, std::string>>
    CreateForInputFieldText(Engine::InputField& inputField, bool autoUpdate);
};

} // namespace Zemu::DataBinding
